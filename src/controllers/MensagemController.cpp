/*
 * Reads and writes the messages of a company and prepares the unsent ones for export. Query
 * methods hand their rows to setters, which store the list and emit its change signal. To write a
 * message, getId proposes a number, then enviarMensagem stores the message and its recipient rows
 * in one transaction. getMensagemExportacao later turns the messages picked by condicaoExportavel
 * into INSERT statements held as text.
 */
#include "controllers/MensagemController.h"

#include "controllers/Dialeto.h"

#include <QSqlError>

namespace {
// Columns of both message lists. The list line is null as a whole when the date is not a date;
// a missing body only shortens it.
const char* const kColunasLista =
    "M.CODINT, M.CODEMP, M.TITMSG, M.DESMSG, M.DATMSG, M.SITMSG, M.ENVMSG, U.NOMUSU, M.TITMSG AS LSTINF, "
    "STRFTIME('%d/%m/%Y', M.DATMSG) || ' - ' || IFNULL(SUBSTR(M.DESMSG, 1, 90), '') || '...' AS LSTMSG "
    "FROM F599MSG M INNER JOIN F599MSU U ON U.CODUSU = M.USUREM AND U.CODEMP = M.CODEMP";
} // namespace

void MensagemController::OnPostConstruct() {
    setItem(Mensagem());
}

Filtro MensagemController::nomeComeca(const QString& texto) {
    // The closing % is added after the escaping, so it stays a wildcard: "An" finds "Ana" but not
    // "Joana". An empty text matches any name that is not null.
    return Filtro(QStringLiteral("U.NOMUSU LIKE ? ESCAPE '\\'"),
                  {Filtro::escapaLike(texto) + QLatin1Char('%')});
}

void MensagemController::getMsgRecebida(const QString& codEmp, const Filtro& filtro) {
    QVariantList valores{codEmp};
    valores += filtro.valores;
    // Both texts go into one arg call, which fills the markers in a single pass; with chained
    // calls, a % and digit inside the filter text would be taken for a marker.
    setDataProviderRecebida(
        consulta<Mensagem>(QStringLiteral("SELECT %1 WHERE M.ENVMSG = 'R' AND M.CODEMP = ? AND %2 "
                                          "ORDER BY M.DATMSG DESC")
                               .arg(QLatin1String(kColunasLista), filtro.texto()),
                           valores));
}

void MensagemController::getMsgEnviada(const QString& codEmp, const QString& codUsu, const Filtro& filtro) {
    QVariantList valores{codEmp, codUsu};
    valores += filtro.valores;
    setDataProviderEnviada(consulta<Mensagem>(
        QStringLiteral(
            "SELECT DISTINCT %1 WHERE M.CODEMP = ? AND M.USUREM = ? AND M.ENVMSG IN ('N', 'E') AND %2 "
            "ORDER BY M.DATMSG DESC")
            .arg(QLatin1String(kColunasLista), filtro.texto()),
        valores));
}

void MensagemController::getUsuMsg(const QString& codEmp, const QString& codCcu, const Filtro& filtro) {
    QVariantList valores{codEmp, codCcu};
    valores += filtro.valores;
    setDataProviderUsuMsg(consulta<MensagemUsu>(
        QStringLiteral(
            "SELECT U.CODUSU, U.NOMUSU FROM F599MSU U WHERE U.CODUSU > 0 AND U.CODEMP = ? AND U.CODCCU = ? "
            "AND %1 ORDER BY U.NOMUSU")
            .arg(filtro.texto()),
        valores));
}

void MensagemController::getDstMsg(const QString& codEmp, const QString& codInt) {
    setDataProviderDstMsg(consulta<MensagemDst>(
        QStringLiteral("SELECT D.*, U.NOMUSU FROM F599MDT D INNER JOIN F599MSU U ON U.CODUSU = D.CODUSU "
                       "AND U.CODEMP = D.CODEMP WHERE D.CODEMP = ? AND D.CODINT = ? ORDER BY U.NOMUSU"),
        {codEmp, codInt}));
}

// The number is one above the company's highest: 7 gives 8, an empty table gives 1. Nothing is
// reserved, so a second call before the message is written returns the same number.
int MensagemController::getId(const QString& codEmp) {
    auto linhas = consulta<Mensagem>(
        QStringLiteral("SELECT IFNULL(MAX(CODINT), 0) + 1 AS CODINT FROM F599MSG WHERE CODEMP = ?"),
        {codEmp});
    // Copied out before the list is moved away below.
    const Mensagem m = linhas ? linhas->first() : Mensagem();
    setDataProvider(std::move(linhas));
    setItem(m);
    return m.CODINT;
}

void MensagemController::getMensagemExportacao(const QString& codEmp, const QString& codUsuRemetente) {
    using namespace Dialeto;
    // The order must follow the column list of the INSERT below: the constants N and E land in
    // SITMSG and ENVMSG. CODINT comes from the server's sequence, so the number given by getId
    // stays on the device.
    const QStringList valores = {numero("M.USUREM"), numero("D.CODUSU"),        texto("M.TITMSG"),
                                 texto("M.DESMSG"), numero("M.CODEMP"),         constante("N"),
                                 constante("E"),    servidor(SequenciaMensagem)};
    // The query's result is itself SQL text, glued together with ||. The join with F599MDT yields
    // one row per recipient, so a message to three people becomes three INSERT statements.
    const QString sql =
        QStringLiteral("SELECT ") +
        literalSql(
            QStringLiteral("INSERT INTO F599MSG (USUREM,USUDES,TITMSG,DESMSG,CODEMP,SITMSG,ENVMSG,CODINT)"
                           "VALUES(")) +
        QStringLiteral(" || ") + valores.join(QStringLiteral(" || ',' || ")) +
        QStringLiteral(
            " || ')' AS TEXTO FROM F599MSG M INNER JOIN F599MDT D ON D.CODEMP = M.CODEMP "
            "AND D.CODINT = M.CODINT WHERE ") +
        condicaoExportavel(QStringLiteral("M"), QStringLiteral("?"), QStringLiteral("?")) +
        QStringLiteral(" ORDER BY M.rowid, D.rowid");
    // Another user's message waits for its writer's own run: it never goes under this one's name.
    setDataProviderGenerico(consulta<Generico>(sql, {codEmp, codUsuRemetente}));
}

QString MensagemController::condicaoExportavel(const QString& m, const QString& empresa, const QString& usuario) {
    // The outer parentheses let callers put the condition next to other AND, OR or NOT terms. When
    // both codes are "?", the company is bound before the user.
    return QStringLiteral("(%1.CODEMP = %2 AND %1.USUREM = %3 AND %1.ENVMSG = 'N' AND EXISTS (SELECT 1 FROM "
                          "F599MDT D2 WHERE D2.CODEMP = %1.CODEMP AND D2.CODINT = %1.CODINT))")
        .arg(m, empresa, usuario);
}

void MensagemController::enviarMensagem(const Mensagem& mensagem, const QList<MensagemUsu>& destinatarios) {
    // The message and its recipients are written together or not at all: a message left with
    // part of its recipients would be exported to only some of them, and its number would be
    // taken, so writing it again would fail. Inside a caller's transaction it simply joins it.
    QSqlDatabase& db = sqlConn();
    // Only the call that opened the transaction may commit or roll it back; inside a caller's
    // transaction that decision stays with the caller, who learns of a failure through the
    // rethrow.
    const bool propria = !transacaoAberta();
    if (propria && !db.transaction())
        throw DbError(db.lastError().text(), QStringLiteral("BEGIN"));
    try {
        gravaMensagem(mensagem, destinatarios);
        if (propria && !db.commit())
            throw DbError(db.lastError().text(), QStringLiteral("COMMIT"));
    } catch (...) {
        // Asked again because SQLite can end a transaction by itself on some errors, and then
        // there is nothing left to roll back.
        if (propria && transacaoAberta())
            db.rollback();
        throw;
    }
}

void MensagemController::gravaMensagem(const Mensagem& mensagem, const QList<MensagemUsu>& destinatarios) {
    // DATMSG is the UTC date of the moment written, unlike every other date on the device.
    executa(
        QStringLiteral("INSERT INTO F599MSG (CODINT, CODEMP, USUREM, TITMSG, DESMSG, DATMSG, SITMSG, ENVMSG) "
                       "VALUES (:CODINT, :CODEMP, :USUREM, :TITMSG, :DESMSG, DATE('now'), :SITMSG, :ENVMSG)"),
        QVariantMap{{QStringLiteral("CODINT"), mensagem.CODINT},
                    {QStringLiteral("CODEMP"), mensagem.CODEMP},
                    {QStringLiteral("USUREM"), mensagem.USUREM},
                    {QStringLiteral("TITMSG"), mensagem.TITMSG},
                    {QStringLiteral("DESMSG"), mensagem.DESMSG},
                    {QStringLiteral("SITMSG"), mensagem.SITMSG},
                    {QStringLiteral("ENVMSG"), mensagem.ENVMSG}});
    // With an empty list only the message is stored, and condicaoExportavel does not take it.
    for (const MensagemUsu& d : destinatarios)
        executa(
            QStringLiteral("INSERT INTO F599MDT (CODUSU, CODEMP, CODINT) VALUES (:CODUSU, :CODEMP, :CODINT)"),
            QVariantMap{{QStringLiteral("CODUSU"), d.CODUSU},
                        {QStringLiteral("CODEMP"), mensagem.CODEMP},
                        {QStringLiteral("CODINT"), mensagem.CODINT}});
}

QString MensagemController::exibirDestinatarioMsg(const QList<MensagemUsu>& destinatarios) {
    QStringList nomes;
    for (const MensagemUsu& d : destinatarios)
        nomes << d.NOMUSU;
    return nomes.join(QLatin1Char('\n'));
}

void MensagemController::atualizaMsgLida(const QString& codEmp, const QString& codInt) {
    executa(QStringLiteral("UPDATE F599MSG SET SITMSG = 'L' WHERE CODEMP = ? AND CODINT = ?"),
            {codEmp, codInt});
}

void MensagemController::deletaMsg(const QString& codEmp, const QString& codInt) {
    // Recipients go first. A stop between the two deletes then leaves a message without
    // recipients, which is not exported; the other order could leave recipient rows under a number
    // that getId hands out again.
    executa(QStringLiteral("DELETE FROM F599MDT WHERE CODEMP = ? AND CODINT = ?"), {codEmp, codInt});
    executa(QStringLiteral("DELETE FROM F599MSG WHERE CODEMP = ? AND CODINT = ?"), {codEmp, codInt});
}

void MensagemController::setDataProviderRecebida(std::optional<QList<Mensagem>> l) {
    // The list is stored before the signal, because directly connected slots run during the emit
    // and read the new value. The other setters keep the same order.
    m_recebida = std::move(l);
    emit dataProviderRecebidaChanged();
}

void MensagemController::setDataProviderEnviada(std::optional<QList<Mensagem>> l) {
    m_enviada = std::move(l);
    emit dataProviderEnviadaChanged();
}

void MensagemController::setDataProviderUsuMsg(std::optional<QList<MensagemUsu>> l) {
    m_usuMsg = std::move(l);
    emit dataProviderUsuMsgChanged();
}

void MensagemController::setDataProviderDstMsg(std::optional<QList<MensagemDst>> l) {
    m_dstMsg = std::move(l);
    emit dataProviderDstMsgChanged();
}

void MensagemController::setDataProvider(std::optional<QList<Mensagem>> l) {
    m_dataProvider = std::move(l);
    emit dataProviderChanged();
}

void MensagemController::setItem(const Mensagem& m) {
    m_item = m;
    emit itemChanged();
}
