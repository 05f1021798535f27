#pragma once
// Base of every controller and a controller of its own: owns one connection to the local
// database, checks and rebuilds the schema, discards unsaved order edits at start-up, runs
// statements (alone or in an explicit transaction) and offers the date, rounding, freshness,
// stamp and text services. Every engine error is thrown as DbError; nothing here shows a screen.
#include "models/Generico.h"
#include "models/Registro.h"
#include "platform/DbError.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

struct sqlite3;
class Contador;
class QThread;

// How a paged list query fills NUMREG: at once, before it returns (the default, for every caller
// that reads the count right away); later, off the calling thread, with the rows back first with
// NUMREG ContagemPendente and contagemPronta() bringing the count; or with the count the caller
// already has for the same condition (a page move), which is not read again.
struct Contagem {
    enum Modo { Imediata, Adiada, Sabida };
    Modo modo = Imediata;
    int numReg = 0;
    Contagem(Modo m = Imediata) : modo(m) {}
    static Contagem sabida(int numReg) {
        Contagem c(Sabida);
        c.numReg = numReg;
        return c;
    }
};

class BaseController : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList dataProviderGenerico READ dataProviderGenericoQml NOTIFY dataProviderGenericoChanged)
    Q_PROPERTY(Generico itemGenerico READ itemGenerico NOTIFY itemGenericoChanged)

public:
    explicit BaseController(QObject* parent = nullptr);
    ~BaseController() override;

    // The container's hook after construction; area controllers create their empty current record here.
    virtual void OnPostConstruct() {}

    static QString versaoEsperada() { return QStringLiteral("1.0.2.1"); }
    const QString versao = versaoEsperada();
    const QString& verNova() const { return m_verNova; }
    const QString& atualizado() const { return m_atualizado; }

    // Schema. A rebuild carries into the new tables what exists only on the device and has not
    // been sent (Esquema::guardadas); the wipe of the device asks for nothing to be carried.
    enum class Descarte { GuardaPendentes, Tudo };
    void createDB(Descarte descarte = Descarte::GuardaPendentes);
    void dropDB();
    void atualizaDB();
    // The application's own indexes (Esquema::indices) on the tables that exist.
    void criaIndices();

    // Statements
    void executaComando(const QString& comando);
    void executaComandoTransacao(const QString& comando, const QString& flag = QString());

    // One-value services
    QString getVersao();
    QString getAtualizacao();
    QString getCodNow();
    QString getData(const QString& dias = QStringLiteral("-0"));
    double getValorArredondado(double valor, const QString& casas = QStringLiteral("2"));
    double getSistemaAtualizado(const QString& codEmp, const QString& codUsu);

    // Text functions; a null text counts as the empty text.
    static QString getOnlyNumber(const QString& texto);
    static QString ltrim(const QString& texto);
    static QString rtrim(const QString& texto);
    static QString trim(const QString& texto);
    static QString reverseString(const QString& texto);
    // The text without control characters other than line feed and tab.
    static QString semControle(const QString& texto);

    // List and single-value fields
    const std::optional<QList<Generico>>& dataProviderGenerico() const { return m_dataProviderGenerico; }
    void setDataProviderGenerico(std::optional<QList<Generico>> l);
    const Generico& itemGenerico() const { return m_itemGenerico; }
    void setItemGenerico(const Generico& g);
    QVariantList dataProviderGenericoQml() const { return Registro::paraQml(m_dataProviderGenerico); }

    // From now on this controller runs its statements on the other's connection, so that one
    // transaction spans both stores (the order header and its items): with a connection each, a
    // write of one waits on the other's open transaction and fails as "database is locked".
    void usaConexaoDe(BaseController& dono);
    bool mesmaConexao(const BaseController& outro) const { return m_conexao == outro.m_conexao; }

    // Statements grouped on this controller's connection: all of them take effect or none. A
    // savepoint, not BEGIN, so that it also nests inside a transaction a caller already holds.
    class Salvamento {
    public:
        explicit Salvamento(BaseController& c, const QString& nome = QStringLiteral("escrita"));
        ~Salvamento();
        void confirma();
        Salvamento(const Salvamento&) = delete;
        Salvamento& operator=(const Salvamento&) = delete;

    private:
        BaseController& m_c;
        QString m_nome;
        bool m_confirmado = false;
    };

    // Connection access for the places that need the engine itself (the import sandbox).
    QSqlDatabase& sqlConn() { return m_db; }
    sqlite3* handle() const;
    bool transacaoAberta() const;

    // Runs one statement with positional (?) or named (:NOME) bound values; throws DbError.
    // Named values are a record's fields: their texts are stored without control characters
    // other than line feed and tab.
    QSqlQuery executa(const QString& sql, const QVariantList& valores = {});
    QSqlQuery executa(const QString& sql, const QVariantMap& valores);

    // Runs a query and maps its rows onto T; null when there are no rows.
    template <class T> std::optional<QList<T>> consulta(const QString& sql, const QVariantList& valores = {}) {
        QSqlQuery q = executa(sql, valores);
        return Registro::lista(Registro::mapeia<T>(q));
    }
    template <class T> std::optional<QList<T>> consulta(const QString& sql, const QVariantMap& valores) {
        QSqlQuery q = executa(sql, valores);
        return Registro::lista(Registro::mapeia<T>(q));
    }

    // NUMREG of rows whose count has not arrived yet.
    static constexpr int ContagemPendente = -1;
    // Whether a count asked with Contagem::Adiada is still on its way.
    bool contagemPendente() const { return m_contagemPendente; }

signals:
    void dataProviderGenericoChanged();
    void itemGenericoChanged();
    // The count of the last list read with Contagem::Adiada, once known; its rows carry it by now.
    void contagemPronta(int numReg);

protected:
    // Runs a one-row query (the count first) on a connection of its own in a worker thread.
    // pronto runs later, on this object's thread, with the row, unless a later call or
    // esqueceContagem() came first. Inside an open transaction of this connection (whose rows the worker cannot see)
    // the count runs here and now. A count the worker cannot make is made here instead.
    void contaAdiado(const QString& sql, const QVariantList& valores, std::function<void(const QVariantList&)> pronto);
    // Runs trabalho on the worker's connection, after the counts asked before it; pronto runs
    // later on this object's thread with its result. The caller judges whether it is still wanted.
    template <class R>
    void emParalelo(std::function<R(QSqlDatabase&)> trabalho, std::function<void(R)> pronto) {
        Contador* c = contador();
        QMetaObject::invokeMethod(
            objetoDo(c),
            [this, c, trabalho = std::move(trabalho), pronto = std::move(pronto)]() mutable {
                R r = trabalho(conexaoDo(c));
                QMetaObject::invokeMethod(
                    this, [r = std::move(r), pronto = std::move(pronto)]() mutable { pronto(std::move(r)); },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }
    // A newer list replaced the one being counted: its count is no longer wanted.
    void esqueceContagem();
    // The one-row query run on this connection: its values, none without a row.
    QVariantList contaAgora(const QString& sql, const QVariantList& valores);
    static int numeroDe(const QVariantList& linha) { return linha.isEmpty() ? 0 : linha.first().toInt(); }

    // The tail of a paged list query: the rows just read go into their list field through guarda
    // (whose setter forgets any count on its way), with NUMREG the count of sql (the first value
    // of its row), now or later; a later count is written into the rows the field holds then,
    // and announced. aoContar, when given, gets the whole row whenever it is read.
    template <class T, class Guarda>
    void guardaContada(std::optional<QList<T>> linhas, Contagem modo, const QString& sql, const QVariantList& valores,
                       std::optional<QList<T>>& campo, Guarda&& guarda,
                       std::function<void(const QVariantList&)> aoContar = {}) {
        const bool adia = linhas && modo.modo == Contagem::Adiada;
        QVariantList linhaContagem;
        if (linhas && modo.modo == Contagem::Imediata)
            linhaContagem = contaAgora(sql, valores);
        const int n = !linhas                         ? 0
                      : adia                          ? ContagemPendente
                      : modo.modo == Contagem::Sabida ? modo.numReg
                                                      : numeroDe(linhaContagem);
        if (linhas)
            for (T& r : *linhas)
                r.NUMREG = n;
        guarda(std::move(linhas));
        if (!adia) {
            if (aoContar && modo.modo == Contagem::Imediata && !linhaContagem.isEmpty())
                aoContar(linhaContagem);
            return;
        }
        contaAdiado(sql, valores, [this, &campo, aoContar = std::move(aoContar)](const QVariantList& linha) {
            const int numero = numeroDe(linha);
            if (campo)
                for (T& r : *campo)
                    r.NUMREG = numero;
            if (aoContar)
                aoContar(linha);
            emit contagemPronta(numero);
        });
    }

    // Shared tail of the one-value services: rows to dataProviderGenerico, first to itemGenerico.
    Generico servicoUmValor(const QString& sql, const QVariantList& valores = {});

private:
    void abre();
    bool tabelaExiste(const QString& tabela);
    QStringList guardaPendentes();                     // the carried rows, copied aside
    void devolvePendentes(const QStringList& tabelas); // ... and back into the new tables
    Contador* contador();
    static QSqlDatabase& conexaoDo(Contador* c);
    static QObject* objetoDo(Contador* c);
    QSqlQuery prepara(const QString& sql);
    [[noreturn]] static void falha(const QSqlQuery& q, const QString& sql);

    std::optional<QList<Generico>> m_dataProviderGenerico;
    Generico m_itemGenerico;
    QString m_verNova;
    QString m_atualizado;
    struct Conexao;
    QSqlDatabase m_db;
    std::shared_ptr<Conexao> m_conexao;
    std::optional<QSqlQuery> m_sqlTransacao;
    QThread* m_fioContagem = nullptr;
    Contador* m_contador = nullptr;
    std::shared_ptr<std::atomic<quint64>> m_geracaoContagem = std::make_shared<std::atomic<quint64>>(0);
    bool m_contagemPendente = false;
};
