#pragma once
// The typed client of the company server: its ten operations with their arguments, on one
// remote object per host (destination "amfphp", source = the service name), and the shapes of
// the results that the synchronisation relies on. Every call ends in one resultado or one
// falha signal; this class never touches the local database.
#include "platform/remoting/FalhaRemota.h"
#include "platform/remoting/RemoteObject.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <optional>

class ServicoSincronizacao : public QObject {
    Q_OBJECT
public:
    enum class Operacao {
        AtualizaUsuario,
        ComandoExporta,
        AtualizaCidade,
        AtualizaTabelaVenda,
        AtualizaOperacaoCliente,
        AtualizaPedido,
        AtualizaProduto,
        AtualizaCliente,
        AtualizaDados,
        AtualizaRelatorio,
    };
    Q_ENUM(Operacao)

    static QList<Operacao> operacoes();
    static QString nome(Operacao op);
    static std::optional<Operacao> deNome(const QString& nome);
    static QString endpoint(const QString& host);
    static constexpr const char* Destino = "amfphp";

    ServicoSincronizacao(const QString& host, const QString& servico, QObject* parent = nullptr);

    const QString& host() const { return m_host; }
    const QString& servico() const { return m_servico; }
    RemoteObject* remoto() const { return m_remoto; }
    void setTempoLimite(int ms) { m_remoto->setTempoLimite(ms); }

    // The ten operations; each returns the call's id.
    quint64 atualizaUsuario(const QString& nome, const QString& senha, const QString& senUsu,
                            const QString& expAnt, const QString& codUsu);
    quint64 comandoExporta(const QStringList& comandos);
    quint64 atualizaCidade();
    quint64 atualizaTabelaVenda(const QString& empresa, const QString& vendedor);
    quint64 atualizaOperacaoCliente(const QString& empresa, const QString& vendedor);
    quint64 atualizaPedido(const QString& empresa, const QString& vendedor);
    quint64 atualizaProduto(const QString& empresa, const QString& vendedor);
    quint64 atualizaCliente(const QString& empresa, const QString& vendedor);
    quint64 atualizaDados(const QString& empresa, const QString& vendedor, const QString& usuario);
    quint64 atualizaRelatorio(const QString& empresa, const QString& vendedor);
    // Any operation with the arguments as sent (a retry sends the same ones again).
    quint64 chama(Operacao op, const QVariantList& argumentos);
    void abandona() { m_remoto->abandonaTodas(); }

    // Result shapes.
    // Login: the list (possibly empty), or nullopt when the result is not a list.
    static std::optional<QVariantList> comoLista(const QVariant& resultado);
    // Export: the reply as text; a reply that is not a text is the empty text.
    static QString comoTexto(const QVariant& resultado);
    // Import step: the lists of statement texts, in order; nullopt (with *erro) when the result
    // or one of its elements is not a list, or a statement is not a text. Null texts stay null.
    static std::optional<QList<QStringList>> comoListas(const QVariant& resultado, QString* erro = nullptr);

signals:
    void resultado(ServicoSincronizacao::Operacao op, const QVariant& valor);
    void falha(ServicoSincronizacao::Operacao op, const FalhaRemota& falha);

private:
    QString m_host;
    QString m_servico;
    RemoteObject* m_remoto;
};
