/*
 * Turns failures into texts a user can read and puts them on the screen. Erros::protege, in the
 * header, runs a piece of work and catches what it throws: a DbError goes through textoDe, which
 * picks a sentence by the engine's result code, and then to mostra, which logs the text and raises
 * the alert.
 */
#include "platform/Erros.h"

#include "platform/Armazenamento.h"
#include "platform/Popups.h"

#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcErros, "forcadevenda.erros")

QString Erros::textoDe(const DbError& e) {
    // A failure the application reports itself is already written for the user.
    if (e.codigo() == 0)
        return e.mensagem();
    QString frase;
    // The low byte of an extended SQLite code is its primary code: 2067, a unique-key violation, &
    // 0xff gives 19, SQLITE_CONSTRAINT. Without the mask the extended codes would all fall to the
    // default sentence.
    switch (e.codigo() & 0xff) {
    case SQLITE_CONSTRAINT:
        frase = QStringLiteral("Nada foi gravado: já existe um registro com a mesma chave, ou um valor não é aceito.");
        break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        frase = QStringLiteral("O banco de dados do aparelho está danificado e não pôde ser lido. Nada foi apagado; "
                               "procure o suporte. Arquivo: %1")
                    .arg(Armazenamento::caminhoBanco());
        break;
    case SQLITE_READONLY:
        frase = QStringLiteral("Nada foi gravado: o banco de dados do aparelho está somente para leitura.");
        break;
    case SQLITE_FULL:
        frase = QStringLiteral("Nada foi gravado: não há espaço livre no aparelho.");
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        frase = QStringLiteral("O banco de dados do aparelho está ocupado por outra operação. Tente de novo.");
        break;
    case SQLITE_CANTOPEN:
        frase = QStringLiteral("Não foi possível abrir o banco de dados do aparelho. Arquivo: %1")
                    .arg(Armazenamento::caminhoBanco());
        break;
    case SQLITE_IOERR:
        frase = QStringLiteral("Falha de leitura ou gravação no armazenamento do aparelho.");
        break;
    case SQLITE_NOMEM:
        frase = QStringLiteral("Falta memória no aparelho para concluir a operação.");
        break;
    default:
        frase = QStringLiteral("Erro no banco de dados do aparelho.");
        break;
    }
    return frase + QLatin1Char('\n') + e.mensagem();
}

void Erros::mostra(const QString& mensagem, bool quebra) {
    // Only the engine's message: statements may carry user data.
    qCWarning(lcErros) << "erro:" << mensagem;
    // With no Popups object alive, as before start-up or during shutdown, the message goes to the
    // log alone.
    if (Popups* p = Popups::instancia())
        p->alerta(mensagem, QStringLiteral("Erro"), quebra);
}
