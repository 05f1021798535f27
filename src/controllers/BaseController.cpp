#include "controllers/BaseController.h"

#include "controllers/Contador.h"
#include "controllers/Esquema.h"
#include "platform/Erros.h"
#include "platform/Armazenamento.h"

#include <QAtomicInt>
#include <algorithm>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>
#include <cmath>
#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcBase, "fv.base")

namespace {
// Qt registers connections by name for the whole process, and adding a name again replaces the
// connection that had it. The counter gives fv-0, fv-1 and so on; relaxed ordering is enough
// because only uniqueness matters.
QString novoNomeConexao() {
    static QAtomicInt contador;
    return QStringLiteral("fv-%1").arg(contador.fetchAndAddRelaxed(1));
}
} // namespace

// One named connection, closed and removed when the last controller using it lets it go.
struct BaseController::Conexao {
    QString nome;
    explicit Conexao(QString n) : nome(std::move(n)) {}
    ~Conexao() {
        {
            // This handle must go out of scope before removeDatabase, hence the inner block;
            // otherwise Qt reports the connection as still in use. The false argument keeps the
            // lookup from opening a closed connection.
            QSqlDatabase db = QSqlDatabase::database(nome, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(nome);
    }
};

BaseController::BaseController(QObject* parent) : QObject(parent) {
    // Has to be tested before abre, since opening creates the file. The version of an existing
    // file is not checked here; that takes a call to createDB.
    if (!QFileInfo::exists(Armazenamento::caminhoBanco()))
        createDB();
    abre();
}

BaseController::~BaseController() {
    // Raising the generation makes counts still queued return at once, and wait lets the one being
    // run finish, because the queued work uses this object and the Contador. Only then may the
    // thread object be deleted.
    if (m_fioContagem) {
        m_geracaoContagem->fetch_add(1);
        m_fioContagem->quit();
        m_fioContagem->wait();
        delete m_fioContagem;
    }
    // The order matters: the kept query first, then this handle, then the shared Conexao, whose
    // destructor closes and removes the connection if this was its last holder.
    m_sqlTransacao.reset();
    m_db = QSqlDatabase();
    m_conexao.reset();
}

void BaseController::abre() {
    if (m_db.isValid() && m_db.isOpen())
        return;
    if (!m_db.isValid()) {
        const QString nome = novoNomeConexao();
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        m_db.setDatabaseName(Armazenamento::caminhoBanco());
        m_conexao = std::make_shared<Conexao>(nome);
    }
    if (!m_db.open())
        throw DbError(m_db.lastError().text(), QString(), m_db.lastError().nativeErrorCode().toInt());
    // A file made before the indexes existed gets them here. They only speed up reading, so a
    // file that cannot take them now (locked, read-only) still opens.
    try {
        criaIndices();
    } catch (const DbError& e) {
        qCWarning(lcBase) << "indices nao criados:" << e.mensagem();
    }
}

void BaseController::criaIndices() {
    QSet<QString> existentes;
    {
        // The block ends this read of sqlite_master before the statements below change the schema.
        // When abre calls this method the connection is already open, so the abre inside executa
        // returns at once instead of recursing.
        QSqlQuery q = executa(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        while (q.next())
            existentes.insert(q.value(0).toString());
    }
    for (const Esquema::Indice& i : Esquema::indices())
        if (existentes.contains(i.tabela))
            executaComando(i.sql);
}

void BaseController::usaConexaoDe(BaseController& dono) {
    if (&dono == this || mesmaConexao(dono))
        return;
    dono.abre();
    // The kept query is tied to the former connection; executaComandoTransacao creates it again on
    // the shared one.
    m_sqlTransacao.reset();
    m_db = dono.m_db;
    m_conexao = dono.m_conexao; // the former connection goes once nothing holds it
}

// Savepoints may share a name: SQLite applies ROLLBACK TO and RELEASE to the most recent one, so
// nested groups that both use the default name still end in the right order.
BaseController::Salvamento::Salvamento(BaseController& c, const QString& nome) : m_c(c), m_nome(nome) {
    m_c.executaComando(QStringLiteral("SAVEPOINT ") + m_nome);
}

BaseController::Salvamento::~Salvamento() {
    if (m_confirmado)
        return;
    try {
        // ROLLBACK TO undoes the writes but leaves the savepoint on the stack, so RELEASE must
        // follow; for an outermost savepoint that also ends the transaction. Nothing may be thrown
        // from here, as the destructor can be running because of another exception.
        m_c.executaComando(QStringLiteral("ROLLBACK TO ") + m_nome);
        m_c.executaComando(QStringLiteral("RELEASE ") + m_nome);
    } catch (const DbError&) {
        // The engine already rolled the transaction back by itself.
    }
}

void BaseController::Salvamento::confirma() {
    m_c.executaComando(QStringLiteral("RELEASE ") + m_nome);
    // Set only after RELEASE has succeeded: releasing an outermost savepoint commits and can fail,
    // and the destructor then still undoes the group.
    m_confirmado = true;
}

sqlite3* BaseController::handle() const {
    const QVariant v = m_db.driver() ? m_db.driver()->handle() : QVariant();
    // The type name is checked before the cast below. The variant stores the pointer itself, so
    // constData gives a pointer to it, which is why it is dereferenced once.
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

bool BaseController::transacaoAberta() const {
    sqlite3* h = handle();
    // SQLite leaves autocommit mode inside BEGIN as well as SAVEPOINT. Asking the engine also
    // notices a transaction it has rolled back on its own, which a flag kept here would miss.
    return h && sqlite3_get_autocommit(h) == 0;
}

void BaseController::falha(const QSqlQuery& q, const QString& sql) {
    const QSqlError e = q.lastError();
    QString msg = e.databaseText();
    if (msg.isEmpty())
        msg = e.text();
    throw DbError(msg, sql, e.nativeErrorCode().toInt());
}

QSqlQuery BaseController::prepara(const QString& sql) {
    abre();
    QSqlQuery q(m_db);
    // Rows are not cached, so callers can only walk the result with next(). It has to be set
    // before the query is executed.
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        falha(q, sql);
    return q;
}

QSqlQuery BaseController::executa(const QString& sql, const QVariantList& valores) {
    QSqlQuery q = prepara(sql);
    for (int i = 0; i < valores.size(); ++i)
        q.bindValue(i, valores.at(i));
    if (!q.exec())
        falha(q, sql);
    return q;
}

QSqlQuery BaseController::executa(const QString& sql, const QVariantMap& valores) {
    // Every record write binds its fields by name here: the one place their texts are cleaned.
    QSqlQuery q = prepara(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        const QVariant& v = it.value();
        q.bindValue(it.key().startsWith(QLatin1Char(':')) ? it.key() : QLatin1Char(':') + it.key(),
                    v.typeId() == QMetaType::QString && !v.toString().isNull() ? QVariant(semControle(v.toString())) : v);
    }
    if (!q.exec())
        falha(q, sql);
    return q;
}

void BaseController::setDataProviderGenerico(std::optional<QList<Generico>> l) {
    m_dataProviderGenerico = std::move(l);
    emit dataProviderGenericoChanged();
}

void BaseController::setItemGenerico(const Generico& g) {
    m_itemGenerico = g;
    emit itemGenericoChanged();
}

Generico BaseController::servicoUmValor(const QString& sql, const QVariantList& valores) {
    auto linhas = consulta<Generico>(sql, valores);
    // Copied before the rows are moved into the list. Without rows the list becomes null and both
    // the item and the result are a default Generico, so the previous service's values never
    // linger.
    const Generico primeiro = linhas ? linhas->first() : Generico();
    setDataProviderGenerico(std::move(linhas));
    setItemGenerico(primeiro);
    return primeiro;
}

// ---- counts off the calling thread ----

QVariantList BaseController::contaAgora(const QString& sql, const QVariantList& valores) {
    QSqlQuery q = executa(sql, valores);
    QVariantList linha;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            linha << q.value(i);
    return linha;
}

void BaseController::esqueceContagem() {
    m_geracaoContagem->fetch_add(1);
    m_contagemPendente = false;
}

// The header only forward-declares Contador, so the emParalelo template cannot call its members or
// convert it to QObject; this helper and the next do it here, where the type is complete.
QSqlDatabase& BaseController::conexaoDo(Contador* c) {
    return c->conexao();
}

QObject* BaseController::objetoDo(Contador* c) {
    return c;
}

Contador* BaseController::contador() {
    if (!m_fioContagem) {
        m_fioContagem = new QThread;
        m_fioContagem->setObjectName(QStringLiteral("contagem"));
        // Created without a parent, because Qt does not move an object that has one to another
        // thread. It receives the database name rather than m_db, since a Qt connection may only
        // be used in the thread that created it.
        m_contador = new Contador(m_db.databaseName());
        m_contador->moveToThread(m_fioContagem);
        connect(m_fioContagem, &QThread::finished, m_contador, &QObject::deleteLater);
        m_fioContagem->start(QThread::LowPriority);
    }
    return m_contador;
}

void BaseController::contaAdiado(const QString& sql, const QVariantList& valores,
                                 std::function<void(const QVariantList&)> pronto) {
    // fetch_add returns the old value, hence the + 1. If a first call takes 1 and a second takes 2
    // before the first is counted, the first finds 2 in the counter and gives up.
    const quint64 geracao = m_geracaoContagem->fetch_add(1) + 1;
    if (transacaoAberta()) {
        m_contagemPendente = false;
        pronto(contaAgora(sql, valores));
        return;
    }
    m_contagemPendente = true;
    Contador* contador = this->contador();
    auto geracaoAtual = m_geracaoContagem;
    QMetaObject::invokeMethod(
        contador,
        [this, contador, geracaoAtual, geracao, sql, valores, pronto = std::move(pronto)]() mutable {
            // A list replaced before its turn came is not counted at all.
            if (geracaoAtual->load() != geracao)
                return;
            QVariantList linha;
            QString erro;
            const bool ok = contador->conta(sql, valores, linha, erro);
            QMetaObject::invokeMethod(
                this,
                [this, geracaoAtual, geracao, ok, linha, erro, sql, valores, pronto = std::move(pronto)] {
                    if (geracaoAtual->load() != geracao)
                        return;
                    // Cleared before pronto runs, so that code reacting to the count already sees
                    // none pending.
                    m_contagemPendente = false;
                    if (ok) {
                        pronto(linha);
                        return;
                    }
                    qCWarning(lcBase) << "contagem em paralelo falhou, feita aqui:" << erro;
                    // contaAgora can throw DbError, and this lambda is run by the event loop,
                    // where no caller of contaAdiado is left to catch it.
                    Erros::protege([&] { pronto(contaAgora(sql, valores)); });
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

// ---- schema ----

namespace {
// The engine's generic error (SQLITE_ERROR): here, a table of an older layout that lacks a column
// this version reads. Damaged, locked or unreadable files have codes of their own.
bool outroLeiaute(const DbError& e) { return (e.codigo() & 0xff) == 1; }
} // namespace

bool BaseController::tabelaExiste(const QString& tabela) {
    QSqlQuery q = executa(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"), {tabela});
    return q.next();
}

void BaseController::createDB(Descarte descarte) {
    // Only a file without the user table (new, or never completed) counts as a missing version.
    // A file the engine cannot read (damaged, locked, not a database) fails here, untouched: its
    // rows may still be recoverable, and a rebuild would take them for good.
    abre();
    m_verNova = QString(QLatin1String(""));
    m_atualizado = QString();
    if (tabelaExiste(QStringLiteral("F599USU"))) {
        try {
            m_verNova = getVersao();
            m_atualizado = getAtualizacao();
        } catch (const DbError& e) {
            // A user table of another layout is an older file: rebuild it, never lock the user out.
            if (!outroLeiaute(e))
                throw;
            m_verNova = QString(QLatin1String(""));
        }
    }
    if (m_verNova == versao && m_atualizado != QLatin1String("N"))
        return;

    // Drops and creates run in one transaction so that a failure part-way keeps the old schema;
    // VACUUM cannot run inside a transaction, so it compacts right after the commit.
    executaComando(QStringLiteral("BEGIN"));
    try {
        QStringList guardadas;
        if (descarte == Descarte::GuardaPendentes)
            guardadas = guardaPendentes();
        dropDB();
        for (const QString& c : Esquema::criacao())
            executaComando(c);
        devolvePendentes(guardadas);
        criaIndices();
        executaComando(QStringLiteral("COMMIT"));
    } catch (...) {
        if (transacaoAberta())
            executa(QStringLiteral("ROLLBACK"));
        throw;
    }
    executaComando(QStringLiteral("VACUUM"));
    atualizaDB();
}

QStringList BaseController::guardaPendentes() {
    QStringList guardadas;
    for (const Esquema::Guarda& g : Esquema::guardadas()) {
        if (!tabelaExiste(g.tabela))
            continue;
        QStringList condicoes;
        if (!g.condicao.isEmpty())
            condicoes << QLatin1Char('(') + g.condicao + QLatin1Char(')');
        if (!g.dependencia.isEmpty() && guardadas.contains(g.dependencia))
            condicoes << QLatin1Char('(') + g.viaDependencia.arg(QStringLiteral("temp.") + Esquema::copia(g.dependencia)) +
                             QLatin1Char(')');
        if (condicoes.isEmpty())
            continue;
        executaComando(QStringLiteral("DROP TABLE IF EXISTS temp.") + Esquema::copia(g.tabela));
        try {
            executaComando(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT * FROM main.%2 WHERE %3")
                               .arg(Esquema::copia(g.tabela), g.tabela, condicoes.join(QStringLiteral(" OR "))));
        } catch (const DbError& e) {
            // A layout so old that its device rows cannot be told apart: they go with the rebuild,
            // which must still happen.
            if (!outroLeiaute(e))
                throw;
            continue;
        }
        guardadas << g.tabela;
    }
    return guardadas;
}

void BaseController::devolvePendentes(const QStringList& guardadas) {
    auto colunas = [this](const QString& tabela, const QString& banco) {
        QStringList r;
        QSqlQuery q = executa(QStringLiteral("SELECT name FROM pragma_table_info(?, ?) ORDER BY cid"), {tabela, banco});
        while (q.next())
            r << q.value(0).toString().toUpper();
        return r;
    };
    for (const QString& t : guardadas) {
        // The columns the new layout still has; one it added stays empty, one it dropped is gone.
        const QStringList antigas = colunas(Esquema::copia(t), QStringLiteral("temp"));
        QStringList comuns;
        for (const QString& c : colunas(t, QStringLiteral("main")))
            if (antigas.contains(c))
                comuns << c;
        if (!comuns.isEmpty()) {
            const QString lista = comuns.join(QStringLiteral(", "));
            executaComando(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM temp.%3 ORDER BY rowid")
                               .arg(t, lista, Esquema::copia(t)));
        }
        executaComando(QStringLiteral("DROP TABLE temp.") + Esquema::copia(t));
    }
}

void BaseController::dropDB() {
    for (const QString& t : Esquema::tabelasDescartaveis())
        executaComando(QStringLiteral("DROP TABLE IF EXISTS ") + t);
}

// The totals come first because the affected orders are found through the S marks that the later
// statements delete or reset. With saved lines of 10.00 and 5.00, the second marked DELITM, and an
// unsaved line of 7.00, TOTPDF becomes 15.00; the 7.00 line is then deleted and the 5.00 line
// loses its mark.
void BaseController::atualizaDB() {
    // The fixed company 1 is the system's own rule for this clean-up.
    executaComando(QStringLiteral(
        "UPDATE F530PDF SET "
        "TOTPDF = ROUND(IFNULL((SELECT SUM(I.VLRTOT) FROM F530IPF I WHERE I.CODEMP = F530PDF.CODEMP "
        "AND I.CODPDF = F530PDF.CODPDF AND I.CODINT = F530PDF.CODINT AND I.PDFNOV = 'N'), 0), 2), "
        "TOTFLX = ROUND(IFNULL((SELECT SUM(I.USOFLX) FROM F530IPF I WHERE I.CODEMP = F530PDF.CODEMP "
        "AND I.CODPDF = F530PDF.CODPDF AND I.CODINT = F530PDF.CODINT AND I.PDFNOV = 'N'), 0), 2) "
        "WHERE CODEMP = 1 AND PDFNOV = 'N' AND CODPDF IN "
        "(SELECT CODPDF FROM F530IPF WHERE PDFNOV = 'S' OR DELITM = 'S')"));
    executaComando(QStringLiteral("DELETE FROM F530IPF WHERE PDFNOV = 'S'"));
    executaComando(QStringLiteral("DELETE FROM F530PDF WHERE PDFNOV = 'S'"));
    executaComando(QStringLiteral("UPDATE F530IPF SET DELITM = 'N' WHERE DELITM = 'S'"));
}

// ---- statements ----

void BaseController::executaComando(const QString& comando) {
    if (comando.isEmpty())
        return;
    abre();
    QSqlQuery q(m_db);
    if (!q.exec(comando))
        falha(q, comando);
}

void BaseController::executaComandoTransacao(const QString& comando, const QString& flag) {
    abre();
    if (!m_sqlTransacao)
        m_sqlTransacao.emplace(m_db);
    QSqlQuery& q = *m_sqlTransacao;
    if (flag == QLatin1String("I")) {
        // A transaction still open at this point is discarded with its writes, since SQLite
        // refuses a BEGIN inside another.
        if (transacaoAberta() && !q.exec(QStringLiteral("ROLLBACK")))
            falha(q, QStringLiteral("ROLLBACK"));
        if (!q.exec(QStringLiteral("BEGIN")))
            falha(q, QStringLiteral("BEGIN"));
    }
    if (!comando.isEmpty()) {
        if (!q.exec(comando))
            falha(q, comando);
        // Resets the statement so that it does not stay active on the connection between calls.
        q.finish();
        return;
    }
    if (flag == QLatin1String("F") && transacaoAberta()) {
        if (!q.exec(QStringLiteral("COMMIT")))
            falha(q, QStringLiteral("COMMIT"));
    } else if (flag == QLatin1String("E") && transacaoAberta()) {
        if (!q.exec(QStringLiteral("ROLLBACK")))
            falha(q, QStringLiteral("ROLLBACK"));
    }
}

// ---- one-value services ----

QString BaseController::getVersao() {
    // Table order, not key order: the first real user row decides.
    return servicoUmValor(QStringLiteral("SELECT VERTBL AS TEXTO FROM F599USU WHERE CODUSU <> 99999 ORDER BY rowid"))
        .TEXTO;
}

// Picks the row by the same filter and order as getVersao, so that the version and this mark come
// from the same user.
QString BaseController::getAtualizacao() {
    return servicoUmValor(QStringLiteral("SELECT SISATU AS TEXTO FROM F599USU WHERE CODUSU <> 99999 ORDER BY rowid"))
        .TEXTO;
}

// Day, month and four-digit year, a comma, then the time, all zero-padded: 14:07:09 ends the text
// as 140709.
QString BaseController::getCodNow() {
    return servicoUmValor(QStringLiteral("SELECT IFNULL(STRFTIME('%d%m%Y,%H%M%S', 'now', 'localtime'), '') AS TEXTO"))
        .TEXTO;
}

// The number becomes an SQLite modifier: -7 gives the local date a week ago, the default -0 today.
QString BaseController::getData(const QString& dias) {
    return servicoUmValor(QStringLiteral("SELECT DATE('now', 'localtime', ? || ' day') AS DATA"), {dias}).DATA;
}

double BaseController::getValorArredondado(double valor, const QString& casas) {
    if (!std::isfinite(valor)) {
        // ROUND cannot take it; the row still replaces the last one, as every service's does.
        const Generico nan;
        setDataProviderGenerico(QList<Generico>{nan});
        setItemGenerico(nan);
        return nan.VALOR;
    }
    return servicoUmValor(QStringLiteral("SELECT ROUND(?, CAST(? AS INTEGER)) * 1.0 AS VALOR"), {valor, casas})
        .VALOR;
}

// Gives 0 when DATATL lies before yesterday and 1 otherwise: yesterday's date still gives 1, one
// from two days ago 0. A missing user or a null date also gives 1. The values are bound user
// first, the reverse of the parameter order.
double BaseController::getSistemaAtualizado(const QString& codEmp, const QString& codUsu) {
    return servicoUmValor(QStringLiteral(
                              "SELECT CASE WHEN EXISTS (SELECT 1 FROM F599USU WHERE CODUSU = ? AND CODEMP = ? "
                              "AND DATE('now', 'localtime', '-1 day') > DATE(DATATL)) THEN 0 ELSE 1 END AS VALOR"),
                          {codUsu, codEmp})
        .VALOR;
}

// ---- text functions ----

namespace {
// Codes 0 to 32 and from 255 up count as blank, so a tab is trimmed while a non-breaking space,
// code 160, stays.
bool branco(QChar c) { return c.unicode() <= 32 || c.unicode() >= 255; }
// The text functions give a text, never null: a null would be bound as NULL, not as ''.
QString naoNulo(QString s) { return s.isNull() ? QString(QLatin1String("")) : s; }
} // namespace

// Keeps ASCII digits only, whereas QChar::isDigit would also accept those of other scripts.
QString BaseController::getOnlyNumber(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r.append(c);
    return naoNulo(r);
}

QString BaseController::ltrim(const QString& texto) {
    qsizetype i = 0;
    while (i < texto.size() && branco(texto.at(i)))
        ++i;
    return naoNulo(texto.mid(i));
}

QString BaseController::rtrim(const QString& texto) {
    qsizetype n = texto.size();
    while (n > 0 && branco(texto.at(n - 1)))
        --n;
    return naoNulo(texto.left(n));
}

QString BaseController::trim(const QString& texto) {
    return ltrim(rtrim(texto));
}

QString BaseController::reverseString(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = texto.size() - 1; i >= 0; --i)
        r.append(texto.at(i));
    return naoNulo(r);
}

QString BaseController::semControle(const QString& texto) {
    // A NUL (or another control character) typed or pasted into a field would be stored as it
    // is and break the export statement that carries it; line feeds and tabs are text.
    auto controle = [](QChar c) {
        return c.category() == QChar::Other_Control && c != QLatin1Char('\n') && c != QLatin1Char('\t');
    };
    if (std::none_of(texto.cbegin(), texto.cend(), controle))
        return texto;
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (!controle(c))
            r.append(c);
    return naoNulo(r);
}
