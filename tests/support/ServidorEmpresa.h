#pragma once
// A company server for tests and for trying a synchronisation by hand: HTTP on port 911 at one
// or more loopback addresses (one per host of the fallback list), answering remote-object calls
// at the gateway's path in the form a PHP AMF gateway uses. Each operation can be scripted: a
// result, a fault, HTTP 500, a reply later than the client's time-out, a closed connection or
// bytes that are not AMF. Without a script the result comes from the pluggable source. Every
// call is recorded. Never used by the application itself.
#include <QHostAddress>
#include <QHash>
#include <QList>
#include <QObject>
#include <QQueue>
#include <QVariant>
#include <functional>
#include <optional>

class QTcpServer;
class QTcpSocket;

class ServidorEmpresa : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 PortaPadrao = 911;
    static constexpr const char* Caminho = "/brumaltenda/AMF/amfphp/gateway.php";

    enum class Tipo { Resultado, Falha, Http500, Atraso, FechaConexao, ReiniciaConexao, Lixo };
    struct Roteiro {
        Tipo tipo = Tipo::Resultado;
        QVariant resultado;               // Resultado, Atraso (null: from the source)
        QVariant codigoFalha = 0.0;       // the gateway sends a number
        QString mensagemFalha;            // faultString
        QVariant detalheFalha;            // faultDetail (null as the gateway sends it)
        int atrasoMs = 0;                 // Atraso
        QByteArray lixo;                  // Lixo: the body sent with HTTP 200
    };
    static Roteiro resultado(const QVariant& valor);
    static Roteiro falha(const QString& mensagem, const QVariant& codigo = 0.0, const QVariant& detalhe = {});
    static Roteiro http500();
    static Roteiro atraso(int ms, const QVariant& valor = {});
    static Roteiro fechaConexao();
    static Roteiro reiniciaConexao(); // a TCP reset instead of an orderly close
    static Roteiro lixo(const QByteArray& corpo = QByteArrayLiteral("<br />\n<b>Fatal error</b>: erro de sintaxe"));

    struct Chamada {
        QString operacao;
        QString origem;   // source: the service name
        QString destino;  // destination
        QVariantList argumentos;
        QString endereco; // the address of this server that was called
        QByteArray tipoConteudo; // the request's Content-Type
        int conexao = 0;         // which connection it came on, counted from 1
    };

    // The result of an operation that has no script: nullopt = the gateway's unknown-method fault.
    using Fonte = std::function<std::optional<QVariant>(const QString& operacao, const QVariantList& argumentos)>;

    explicit ServidorEmpresa(QObject* parent = nullptr);
    ~ServidorEmpresa() override;

    // Listens on one more address; false (with the reason in erro()) when it cannot.
    bool escuta(const QHostAddress& endereco = QHostAddress::LocalHost, quint16 porta = PortaPadrao);
    void para();
    QString erro() const { return m_erro; }

    void defineFonte(Fonte fonte) { m_fonte = std::move(fonte); }
    // Calls whose source differs get the gateway's unknown-service fault; empty accepts any.
    void defineServico(const QString& servico) { m_servico = servico; }
    // Every call of the operation from now on.
    void programa(const QString& operacao, const Roteiro& roteiro);
    // The next call(s) of the operation, in order, before the standing script.
    void programaUmaVez(const QString& operacao, const Roteiro& roteiro);
    void limpaRoteiros();
    // Keeps connections open after a reply for further requests, as a web server does with
    // keep-alive; by default every reply closes its connection.
    void mantemConexoes(bool sim) { m_mantemConexoes = sim; }

    const QList<Chamada>& chamadas() const { return m_chamadas; }
    QStringList operacoesChamadas() const;
    void limpaChamadas() { m_chamadas.clear(); }

signals:
    void chamadaRecebida(const ServidorEmpresa::Chamada& chamada);
    // A call handled: how long this server took from its last byte to the reply's bytes handed
    // to the socket (building the result and encoding it; a scripted delay not counted).
    void atendida(const QString& operacao, qint64 preparoNs);

private:
    void novaConexao(QTcpServer* servidor);
    void leu(QTcpSocket* s);
    void atende(QTcpSocket* s, const QByteArray& caminho, const QByteArray& tipo, const QByteArray& corpo);
    void responde(QTcpSocket* s, int status, const QByteArray& razao, const QByteArray& corpo,
                  const QByteArray& tipo = QByteArrayLiteral("application/x-amf"));
    QByteArray resultadoAmf(const QString& resposta, const QVariant& valor) const;
    QByteArray falhaAmf(const QString& resposta, const Roteiro& r) const;
    Roteiro roteiroDe(const QString& operacao);

    QList<QTcpServer*> m_servidores;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QHash<QTcpSocket*, int> m_numeroConexao;
    int m_conexoes = 0;
    bool m_mantemConexoes = false;
    QHash<QString, Roteiro> m_roteiros;
    QHash<QString, QQueue<Roteiro>> m_umaVez;
    QList<Chamada> m_chamadas;
    Fonte m_fonte;
    QString m_servico;
    QString m_erro;
};
