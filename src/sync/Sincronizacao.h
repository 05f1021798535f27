#pragma once
// One synchronisation run with the company server, driven by the synchronisation pop-up: the
// login call and its user rows, the export list and its reply, the gate, the eight import steps
// (applied by Importacao, in slices, so the screen keeps answering), the retries, the fallback
// hosts and the coded failures. All its transactions are held on the shared UsuarioController's
// connection; the export queries run on the other controllers' own connections.
// It never shows anything itself: progress, alerts and the end of a run leave as signals.
// A result or fault of a call it no longer waits for (an earlier remote object, after cancela)
// is dropped before any statement runs.
#include "controllers/PedidoController.h"
#include "models/Usuario.h"
#include "platform/remoting/FalhaRemota.h"
#include "platform/remoting/ServicoSincronizacao.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <optional>

class ClienteController;
class Importacao;
class ItemController;
class MensagemController;
class PedidoController;
class UsuarioController;

class Sincronizacao : public QObject {
    Q_OBJECT
public:
    struct Controladores {
        UsuarioController* usuario = nullptr;
        ClienteController* cliente = nullptr;
        PedidoController* pedido = nullptr;
        ItemController* item = nullptr;
        MensagemController* mensagem = nullptr;
    };
    using Operacao = ServicoSincronizacao::Operacao;

    // Fallback attempts of the login, and retries of an import call, before the run fails.
    static constexpr int kTentativas = 4;

    explicit Sincronizacao(const Controladores& c, QObject* parent = nullptr);
    ~Sincronizacao() override;

    // A line feed before every character whose position is a multiple of 40, the first included.
    static QString quebra(const QString& texto);
    // A text of the server as an alert shows it: cut, with "..." after it, beyond a length a
    // person reads (a reply can be megabytes of an error page).
    static constexpr qsizetype kLimiteTextoServidor = 400;
    static QString textoDoServidor(const QString& texto);
    // After a completed run: the alert text naming the typed orders that the export left on the
    // device and why; empty when it left none.
    QString avisoPedidosRetidos() const;
    // "E001": its text, two line feeds, 50 characters of the description, a line feed, 60 more.
    static QString mensagemE001(const QString& descricao);
    // The statement that asks the server to mark the salesperson's typed orders as received.
    static QString comandoStatusFinal(int codEmp, int codVen);
    // Groups 1 to 4 of the export list for the user, plus the final status statement when any
    // group gave a text; empty when there is nothing to send.
    QStringList listaExportacao(const Usuario& u) const;

    // A new remote object for the host and service; what the old one had in flight is abandoned.
    void criaObjetoRemoto(const QString& host, const QString& servico);
    const QString& servidor() const { return m_servidor; }
    ServicoSincronizacao* servico() const { return m_servico; }

    int tentativaAtualizar() const { return m_tentativa; }
    void setTentativaAtualizar(int n) { m_tentativa = n; }
    const QString& tipoAtualizacao() const { return m_tipo; }
    const Usuario& usuarioVo() const { return m_usuarioVo; }
    void setUsuarioVo(const Usuario& u) { m_usuarioVo = u; }
    const QStringList& comandoFinal() const { return m_comandoFinal; }
    // Whether a call or an import step of this run is still to end.
    bool emAndamento() const;

    // The login call of a run of kind "T" or "P", with the name and the password as sent.
    void atualizaUsuario(const QString& tipo, const QString& usuario, const QString& senha);
    // Forgets the run: abandons the call in flight, stops a step and rolls back what is open.
    void cancela();

signals:
    void progresso(const QString& texto);
    // The run ended in a message (title "Erro"); the pop-up goes back to idle.
    void falhou(const QString& mensagem, bool quebraLinhas);
    // A login fault with a fallback host left: the pop-up builds a new remote object for the
    // host and starts the run again (the counter already counts this attempt).
    void tentaServidor(const QString& host);
    void concluida();

private:
    void chama(Operacao op, const QVariantList& argumentos);
    void recebeu(quint64 id, const QString& operacao, const QVariant& valor);
    void falhouChamada(quint64 id, const QString& operacao, const FalhaRemota& falha);

    void resultadoLogin(const QVariant& valor);
    void aplicaLogin(const QString& comandoUsuario);
    void exporta();
    void respostaExporta(const QVariant& valor);
    void portao(bool exportou);
    void chamaPasso(int passo);
    void resultadoPasso(int passo, const QVariant& valor);
    void passoConcluido(int passo);
    void faltaPasso(int passo, const FalhaRemota& falha);
    void conclui();
    void termina(const QString& mensagem, bool quebraLinhas);
    void desfazAberta();
    QVariantList argumentosPasso(int passo) const;
    int proximoPasso(int passo) const;

    Controladores m_c;
    QPointer<UsuarioController> m_uc; // may go before a pop-up that is deleted late
    Importacao* m_importacao;
    QPointer<ServicoSincronizacao> m_servico;
    QString m_servidor;
    int m_tentativa = 0;
    QString m_tipo;
    QString m_usuario;
    QString m_senha;
    Usuario m_usuarioVo;
    QStringList m_comandoFinal;
    // The typed orders that the export of this run left on the device.
    QList<PedidoController::PedidoRetido> m_retidos;
    // The call waited for: its id on the current remote object, its operation and arguments.
    quint64 m_idChamada = 0;
    Operacao m_operacao{};
    QVariantList m_argumentos;
    // The server's last-synchronisation stamp, written once the last step of a full run committed.
    QVariant m_datAtl;
    QVariant m_horAtl;
};
