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
#include <memory>
#include <optional>

struct sqlite3;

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

    // Schema
    void createDB();
    void dropDB();
    void atualizaDB();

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

signals:
    void dataProviderGenericoChanged();
    void itemGenericoChanged();

protected:
    // Shared tail of the one-value services: rows to dataProviderGenerico, first to itemGenerico.
    Generico servicoUmValor(const QString& sql, const QVariantList& valores = {});

private:
    void abre();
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
};
