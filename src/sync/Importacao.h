#pragma once
// The synchronisation engine: applies the company server's import results to the local
// database, one step in one transaction, and clears what the run replaces. Every statement runs
// on the one connection it is given (the shared UsuarioController's): its own through
// executaComandoTransacao, the server's texts caged (sync/Confinamento) on that connection's
// handle. The device's own
// rows in the tables of steps 4 and 6 (typed orders and quotes with their items, customers
// created or changed here) are compared before the commit with what the clearing left: a step
// whose texts changed them fails like any other.
// It never calls the network and never shows anything: the synchronisation pop-up drives it
// with already-decoded results and shows its progress texts and failures.
//
// A step result is a list of lists of statement texts (QVariantList or QStringList at either
// level; a null or empty text is skipped). Anything else fails the step before it touches a row.
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <memory>
#include <stdexcept>

class BaseController;
class Confinamento;

// A step that failed and was rolled back: its code ("E002" to "E009") and a technical description.
class FalhaImportacao : public std::runtime_error {
public:
    FalhaImportacao(int passo, const QString& codigo, const QString& descricao)
        : std::runtime_error(descricao.toStdString())
        , m_passo(passo)
        , m_codigo(codigo)
        , m_descricao(descricao) {}
    int passo() const { return m_passo; }
    const QString& codigo() const { return m_codigo; }
    const QString& descricao() const { return m_descricao; }

private:
    int m_passo;
    QString m_codigo;
    QString m_descricao;
};

class Importacao : public QObject {
    Q_OBJECT
public:
    explicit Importacao(BaseController& conexao, QObject* parent = nullptr);
    ~Importacao() override; // rolls back a step still in progress

    static constexpr int kPrimeiroPasso = 1;
    static constexpr int kUltimoPasso = 8;

    // What each step is: its remote operation, error code, error text, progress text and the
    // tables its server texts may write.
    static QString operacao(int passo);
    static QString codigoErro(int passo);
    static QString textoErro(int passo);
    static QString textoProgresso(int passo);
    static QStringList tabelas(int passo);
    // The alert text of a failed step: its error text, two line feeds, the first 50 characters
    // of the description, a line feed and its next 60.
    static QString mensagemFalha(int passo, const QString& descricao);

    // Runs a whole step now, without yielding; throws FalhaImportacao after the rollback.
    void aplica(int passo, const QVariant& resultado);

    // Runs a step in slices through the event loop, so that the screen stays responsive;
    // ends with passoConcluido or passoFalhou, always after inicia has returned. Returns false,
    // and does nothing, while another step is running.
    bool inicia(int passo, const QVariant& resultado);
    bool emAndamento() const { return bool(m_exec); }
    // Stops the running step and rolls it back; no signal follows.
    void cancela();

    // The login step's user statement: caged to F599USU, committed by itself. Throws DbError.
    void aplicaUsuario(const QString& comando);

    // Clearing methods: each runs inside the open transaction and neither begins nor ends one.
    void deletaCidade();
    void deletaTabelaVendas();
    void deletaOperacaoCliente();
    void deletaPedido();
    void deletaProduto();
    void deletaCliente();
    void deletaDados();
    void deletaDadosRelatorio();
    void limpaPasso(int passo);
    // After the customers are imported: a typed order whose customer row is gone takes the
    // customer that carries its customer's creation stamp. Inside the open transaction.
    void seguemClientes();

    // In one transaction of its own: removes what the export of the company by the user sent
    // (customers, whole orders) and the typed orders that have no item, and marks the user's
    // exported messages as sent. Throws DbError after rolling back.
    void deletaDadosNovos(const QString& codEmp, const QString& codUsu);
    // The wipe of an inactive user's data: deletaDadosNovos, then every clearing method in step
    // order in one transaction. Throws DbError after rolling back.
    void limpaUsuarioInativo(const QString& codEmp, const QString& codUsu);

signals:
    void progresso(const QString& texto);
    void andamento(int passo, qsizetype feitos, qsizetype total);
    void passoConcluido(int passo);
    void passoFalhou(int passo, const QString& codigo, const QString& descricao);

private:
    struct Execucao;
    void comeca(Execucao& e);
    bool avanca(Execucao& e, qint64 orcamentoMs);
    void executaTexto(Execucao& e, const QString& texto);
    [[noreturn]] void falha(Execucao& e, const QString& descricao);
    void desfaz(Execucao& e);
    void fatia();
    void executa(const QString& comando, const QString& flag = QString());
    void guardaMensagens(Execucao& e);
    void devolveMensagens(Execucao& e);
    static QString validaResultado(const QVariant& resultado, qsizetype* total);
    static QString linhasDoAparelhoMudaram(const Execucao& e);

    BaseController& m_conexao;
    std::unique_ptr<Execucao> m_exec;
    QTimer m_fatias;
};
