/*
 * Reads and writes the calendar events in table F510AGE, each identified by four columns together.
 * Reads publish their result through the setters, whose signals notify the screens. Writes go
 * straight to the table and do not refresh the published list, so a caller that needs the new
 * state must run getAll again.
 */
#include "controllers/AgendaController.h"

void AgendaController::OnPostConstruct() {
    setItem(Agenda());
}

void AgendaController::setDataProvider(std::optional<QList<Agenda>> l) {
    m_dataProvider = std::move(l);
    emit dataProviderChanged();
}

void AgendaController::setItem(const Agenda& a) {
    m_item = a;
    emit itemChanged();
}

void AgendaController::getAll(int offset, const Filtro& condicao) {
    // The window count runs before LIMIT: the whole filtered set, not the page.
    QVariantList valores = condicao.valores;
    // The binding order follows the text: the filter's own values first, then LIMIT and OFFSET.
    // The filter text comes right after WHERE, so it must be a complete condition.
    valores << TamanhoPagina << offset;
    // A date of 2024-03-05 and an hour of 14:30 give LSTDAT as "05/03/2024    14:30". Events on
    // the same day have no guaranteed order among themselves, and an offset past the end returns
    // no row to carry NUMREG.
    setDataProvider(consulta<Agenda>(
        QStringLiteral(
            "SELECT A.*, "
            "SUBSTR(A.DATEVE, 9, 2) || '/' || SUBSTR(A.DATEVE, 6, 2) || '/' || SUBSTR(A.DATEVE, 1, 4) "
            "|| '    ' || A.HOREVE AS LSTDAT, "
            "COUNT(*) OVER () AS NUMREG "
            "FROM F510AGE A WHERE ") +
            condicao.texto() + QStringLiteral(" ORDER BY DATE(A.DATEVE) LIMIT ? OFFSET ?"),
        valores));
}

// Numbers run separately for each combination of the three arguments: with 4 and 7 stored the
// result is 8, with none it is 1. Nothing is reserved, so two calls without an insert between them
// return the same number. The call also replaces the published list and item.
int AgendaController::getCodEve(const QString& codEmp, const QString& codCcu, const QString& codVen) {
    auto linhas = consulta<Agenda>(QStringLiteral("SELECT IFNULL(MAX(CODEVE), 0) + 1 AS CODEVE FROM F510AGE "
                                                  "WHERE CODEMP = ? AND CODCCU = ? AND CODVEN = ?"),
                                   {codEmp, codCcu, codVen});
    // The aggregate yields one row even on an empty table, so first() has a row to return. It is
    // copied before the list is moved away.
    const Agenda a = linhas ? linhas->first() : Agenda();
    setDataProvider(std::move(linhas));
    setItem(a);
    return a.CODEVE;
}

// Hour and title are escaped because the text is shown as HTML; the hard spaces keep consecutive
// alerts apart, since ordinary ones would collapse.
QString AgendaController::fragmentoAlerta(const QString& horEve, const QString& titEve) {
    return QStringLiteral("*** ") + horEve.toHtmlEscaped() + QStringLiteral("   ") + titEve.toHtmlEscaped() +
           QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
}

// HORLEM is applied as an SQLite time modifier. With '+30 minutes', an event at 14:30 is listed
// from 14:00 until 14:40.
void AgendaController::getAlerta() {
    // The event moment is the date and the time run together ("2024-03-0514:30"), which the
    // engine reads as a local date-time; an hour of one digit reads as nothing and is never due.
    QSqlQuery q = executa(
        QStringLiteral("SELECT HOREVE, TITEVE FROM F510AGE "
                       "WHERE CHKLEM = 'S' "
                       "AND DATETIME(DATEVE || HOREVE) <= DATETIME('now', HORLEM, 'localtime') "
                       "AND DATETIME(DATEVE || HOREVE, '+10 minutes') >= DATETIME('now', 'localtime') "
                       "ORDER BY DATETIME(DATEVE || HOREVE)"));
    QList<Generico> linhas;
    while (q.next()) {
        Generico g;
        g.TEXTO = fragmentoAlerta(q.value(0).toString(), q.value(1).toString());
        linhas.append(g);
    }
    setDataProviderGenerico(Registro::lista(std::move(linhas)));
}

QVariantMap AgendaController::chave(const Agenda& a) {
    return {{QStringLiteral("CODEVE"), a.CODEVE},
            {QStringLiteral("CODVEN"), a.CODVEN},
            {QStringLiteral("CODEMP"), a.CODEMP},
            {QStringLiteral("CODCCU"), a.CODCCU}};
}

// Insert and update share this map, built on chave, so its names must match the placeholders in
// both statements.
QVariantMap AgendaController::valores(const Agenda& a) {
    QVariantMap v = chave(a);
    v.insert({{QStringLiteral("DATEVE"), a.DATEVE},
              {QStringLiteral("HOREVE"), a.HOREVE},
              {QStringLiteral("TITEVE"), a.TITEVE},
              {QStringLiteral("DESEVE"), a.DESEVE},
              {QStringLiteral("CHKLEM"), a.CHKLEM},
              {QStringLiteral("HORLEM"), a.HORLEM}});
    return v;
}

void AgendaController::incluirAgenda(const Agenda& a) {
    const QVariantMap v = valores(a);
    executa(QStringLiteral(
                "INSERT INTO F510AGE (CODEVE, CODVEN, CODEMP, CODCCU, DATEVE, HOREVE, TITEVE, DESEVE, "
                "CHKLEM, HORLEM) VALUES (:CODEVE, :CODVEN, :CODEMP, :CODCCU, :DATEVE, :HOREVE, :TITEVE, "
                ":DESEVE, :CHKLEM, :HORLEM)"),
            v);
}

// The key columns appear only in the WHERE, so an edit cannot change them; if no row has that key,
// nothing is updated.
void AgendaController::alterarAgenda(const Agenda& a) {
    const QVariantMap v = valores(a);
    executa(QStringLiteral(
                "UPDATE F510AGE SET DATEVE = :DATEVE, HOREVE = :HOREVE, TITEVE = :TITEVE, "
                "DESEVE = :DESEVE, CHKLEM = :CHKLEM, HORLEM = :HORLEM "
                "WHERE CODEVE = :CODEVE AND CODVEN = :CODVEN AND CODEMP = :CODEMP AND CODCCU = :CODCCU"),
            v);
}

void AgendaController::deletarAgenda(const Agenda& a) {
    executa(QStringLiteral(
                "DELETE FROM F510AGE "
                "WHERE CODEVE = :CODEVE AND CODVEN = :CODVEN AND CODEMP = :CODEMP AND CODCCU = :CODCCU"),
            chave(a));
}
