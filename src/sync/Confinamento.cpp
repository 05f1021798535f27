/*
 * Cages SQL text that came from the server while it runs on a SQLite connection shared with the
 * application's own statements. The constructor installs callbacks on the connection, and the
 * TextoServidor scope switches on the two that judge a statement: autoriza decides what it may
 * touch, progresso how long it may run. The optional commit and rollback hooks watch the
 * surrounding transaction instead, and let it end quietly only inside a FimProprio scope. Refusals
 * and overruns are left in members for the caller to read.
 */
#include "sync/Confinamento.h"

#include <ctime>
#include <sqlite3.h>

namespace {
// Gives the label used in refusal messages; related codes share one, and a code not listed reads
// as "comando".
const char* nomeAcao(int acao) {
    switch (acao) {
    case SQLITE_ATTACH:
        return "ATTACH";
    case SQLITE_DETACH:
        return "DETACH";
    case SQLITE_PRAGMA:
        return "PRAGMA";
    case SQLITE_TRANSACTION:
        return "BEGIN/COMMIT/ROLLBACK";
    case SQLITE_SAVEPOINT:
        return "SAVEPOINT";
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TEMP_INDEX:
    case SQLITE_CREATE_TEMP_TABLE:
    case SQLITE_CREATE_TEMP_VIEW:
    case SQLITE_CREATE_VIEW:
    case SQLITE_CREATE_VTABLE:
        return "CREATE";
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_TEMP_TRIGGER:
        return "CREATE TRIGGER";
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TEMP_INDEX:
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_DROP_TEMP_TRIGGER:
    case SQLITE_DROP_TEMP_VIEW:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_DROP_VTABLE:
        return "DROP";
    case SQLITE_ALTER_TABLE:
        return "ALTER TABLE";
    case SQLITE_REINDEX:
        return "REINDEX";
    case SQLITE_ANALYZE:
        return "ANALYZE";
    case SQLITE_INSERT:
        return "INSERT";
    case SQLITE_UPDATE:
        return "UPDATE";
    case SQLITE_DELETE:
        return "DELETE";
    case SQLITE_FUNCTION:
        return "função";
    default:
        return "comando";
    }
}
} // namespace

// SQLite holds one authorizer, one progress handler and one hook of each kind per connection, so
// these replace earlier ones. They receive this object's address: it must stay in place and be
// destroyed before the connection closes.
Confinamento::Confinamento(sqlite3* conexao, const QStringList& tabelas, bool guardaTransacao)
    : m_conexao(conexao)
    , m_guarda(guardaTransacao) {
    for (const QString& t : tabelas)
        m_tabelas.append(t.toUtf8());
    if (!m_conexao)
        return;
    sqlite3_set_authorizer(m_conexao, &Confinamento::autoriza, this);
    sqlite3_progress_handler(m_conexao, kPassosEntreLeituras, &Confinamento::progresso, this);
    // The length limit does not depend on TextoServidor: it binds the application's own statements
    // too, until the destructor puts the old value back.
    m_tamanhoAnterior = sqlite3_limit(m_conexao, SQLITE_LIMIT_LENGTH, kTamanhoMaximo);
    if (m_guarda) {
        sqlite3_commit_hook(m_conexao, &Confinamento::aoConfirmar, this);
        sqlite3_rollback_hook(m_conexao, &Confinamento::aoDesfazer, this);
    }
}

Confinamento::~Confinamento() {
    if (!m_conexao)
        return;
    sqlite3_set_authorizer(m_conexao, nullptr, nullptr);
    sqlite3_progress_handler(m_conexao, 0, nullptr, nullptr);
    sqlite3_limit(m_conexao, SQLITE_LIMIT_LENGTH, m_tamanhoAnterior);
    if (m_guarda) {
        sqlite3_commit_hook(m_conexao, nullptr, nullptr);
        sqlite3_rollback_hook(m_conexao, nullptr, nullptr);
    }
}

// Starts a fresh budget and clears the last verdict. The engine calls autoriza while compiling a
// statement and progresso while running it, so the scope must span both. m_interrompida is left
// alone, so a broken transaction stays known across texts.
Confinamento::TextoServidor::TextoServidor(Confinamento& c)
    : m_c(c) {
    m_c.m_servidor = true;
    m_c.m_excedeu = Excesso::Nenhum;
    m_c.m_passos = 0;
    m_c.m_inicio = std::chrono::steady_clock::now();
    m_c.m_processadorNoLimite = std::chrono::nanoseconds(-1);
    m_c.m_recusa.clear();
}

// Only the flag is dropped; m_excedeu and m_recusa stay readable until the next scope opens.
// Scopes must not nest, as the inner one would lift the cage from the outer.
Confinamento::TextoServidor::~TextoServidor() {
    m_c.m_servidor = false;
}

// Has to be alive around the application's own COMMIT or ROLLBACK; without it the hooks take that
// end for a foreign one.
Confinamento::FimProprio::FimProprio(Confinamento& c)
    : m_c(c) {
    m_c.m_fimProprio = true;
}

Confinamento::FimProprio::~FimProprio() {
    m_c.m_fimProprio = false;
}

// Names match without regard to ASCII case, as in the engine. Only the main database counts, so a
// temporary or attached table with a permitted name is refused.
bool Confinamento::tabelaPermitida(const char* tabela, const char* banco) const {
    if (!tabela || (banco && sqlite3_stricmp(banco, "main") != 0))
        return false;
    for (const QByteArray& t : m_tabelas)
        if (sqlite3_stricmp(t.constData(), tabela) == 0)
            return true;
    return false;
}

void Confinamento::recusaAcao(int acao, const char* a, const char* b) {
    // A table-valued pragma or another virtual table is first set up by the engine, which asks
    // for an update of the catalogue's type column: naming that would mislead.
    if (acao == SQLITE_UPDATE && a && b && sqlite3_stricmp(a, "sqlite_master") == 0 &&
        sqlite3_stricmp(b, "type") == 0) {
        m_recusa = QStringLiteral("PRAGMA ou tabela virtual");
        return;
    }
    // A refused delete on a table t reads "DELETE t"; for actions outside the list below the label
    // stands alone.
    m_recusa = QString::fromUtf8(nomeAcao(acao));
    if (a && (acao == SQLITE_INSERT || acao == SQLITE_UPDATE || acao == SQLITE_DELETE ||
              acao == SQLITE_FUNCTION || acao == SQLITE_PRAGMA))
        m_recusa += QLatin1Char(' ') + QString::fromUtf8(a);
}

bool Confinamento::tipoPermitido(const QString& texto) {
    const qsizetype n = texto.size();
    qsizetype i = 0;
    // Blanks and comments before the first word, as the engine skips them.
    for (;;) {
        while (i < n && texto.at(i).isSpace())
            ++i;
        const QStringView dois = QStringView(texto).mid(i, 2);
        if (dois == QLatin1String("--")) {
            i = texto.indexOf(QLatin1Char('\n'), i);
            i = i < 0 ? n : i + 1;
        } else if (dois == QLatin1String("/*")) {
            i = texto.indexOf(QLatin1String("*/"), i + 2);
            i = i < 0 ? n : i + 2;
        } else {
            break;
        }
    }
    qsizetype f = i;
    while (f < n && texto.at(f).isLetterOrNumber())
        ++f;
    const QStringView palavra = QStringView(texto).mid(i, f - i);
    for (const char* permitido : {"SELECT", "INSERT", "REPLACE", "UPDATE", "DELETE", "WITH", "VALUES"})
        if (palavra.compare(QLatin1String(permitido), Qt::CaseInsensitive) == 0)
            return true;
    m_recusa = palavra.isEmpty() ? QStringLiteral("comando") : palavra.toString().toUpper();
    return false;
}

int Confinamento::autoriza(void* dados, int acao, const char* a, const char* b, const char* banco,
                           const char*) {
    // The last argument names the view, common table expression or trigger behind an access;
    // the same rules hold there, and no trigger or view can come to exist while caged.
    auto* c = static_cast<Confinamento*>(dados);
    if (!c->m_servidor)
        return SQLITE_OK;
    // A list of what is allowed: reading is open on any table, writing only on the permitted ones,
    // and an action code not named here falls to default and is denied.
    switch (acao) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_FUNCTION:
        // Disabled in the engine anyway; refused here so that no build option can open it.
        // The full-text tokenizer function hands out and takes raw memory addresses.
        if (b && (sqlite3_stricmp(b, "load_extension") == 0 || sqlite3_stricmp(b, "fts3_tokenizer") == 0)) {
            // SQLite passes a function's name in the second argument, while recusaAcao expects the
            // name in its first.
            c->recusaAcao(acao, b, nullptr);
            return SQLITE_DENY;
        }
        return SQLITE_OK;
    case SQLITE_INSERT:
    case SQLITE_DELETE:
    case SQLITE_UPDATE:
        if (c->tabelaPermitida(a, banco))
            return SQLITE_OK;
        c->recusaAcao(acao, a, b);
        return SQLITE_DENY;
    default:
        c->recusaAcao(acao, a, b);
        return SQLITE_DENY;
    }
}

int Confinamento::progresso(void* dados) {
    auto* c = static_cast<Confinamento*>(dados);
    if (!c->m_servidor)
        return 0;
    // Counts virtual machine steps in whole intervals, so the limit is noticed up to one interval
    // late. Returning non-zero makes the engine interrupt the statement.
    c->m_passos += kPassosEntreLeituras;
    if (c->m_passos > kLimitePassos) {
        c->m_excedeu = Excesso::Trabalho;
        return 1;
    }
    using namespace std::chrono;
    const auto decorrido = steady_clock::now() - c->m_inicio;
    if (decorrido <= milliseconds(kLimiteTempoMs))
        return 0;
    // The thread's processor time is a system call: read only once a text has run long.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    const nanoseconds processador = seconds(t.tv_sec) + nanoseconds(t.tv_nsec);
    // The first reading past the time limit becomes the baseline, with -1 marking that none was
    // taken. From there the text may use kFolgaProcessadorMs of processor time; time spent waiting
    // counts only against the wall limit. The clock is the calling thread's, so a text must run on
    // one thread.
    if (c->m_processadorNoLimite.count() < 0)
        c->m_processadorNoLimite = processador;
    if (processador - c->m_processadorNoLimite > milliseconds(kFolgaProcessadorMs) ||
        decorrido > milliseconds(kLimiteParedeMs))
        c->m_excedeu = Excesso::Tempo;
    return c->m_excedeu == Excesso::Nenhum ? 0 : 1;
}

// With the guard on, a write outside an open transaction commits by itself and is turned back here
// as well.
int Confinamento::aoConfirmar(void* dados) {
    auto* c = static_cast<Confinamento*>(dados);
    if (c->m_fimProprio)
        return 0;
    c->m_interrompida = true;
    return 1; // the engine turns the commit into a rollback
}

// Also catches rollbacks the engine makes on its own, such as an OR ROLLBACK conflict. Later
// statements would then run outside the transaction the caller believes is open. The hooks only
// set a flag because SQLite forbids them to use the connection.
void Confinamento::aoDesfazer(void* dados) {
    auto* c = static_cast<Confinamento*>(dados);
    if (!c->m_fimProprio)
        c->m_interrompida = true;
}
