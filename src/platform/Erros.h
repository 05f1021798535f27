#pragma once
// The top-level error handler: any DbError or other exception that reaches a screen handler,
// a timer or an event is shown in an "Erro" alert, and the application goes on.
#include "platform/DbError.h"

#include <QLoggingCategory>
#include <exception>
#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcErros)

namespace Erros {
void mostra(const QString& mensagem, bool quebra = true);
// What a person reads of a database failure: a sentence for its kind, then the engine's own text.
QString textoDe(const DbError& e);

template <class F> bool protege(F&& f) {
    try {
        f();
        return true;
    } catch (const DbError& e) {
        mostra(textoDe(e), false); // a file path and the engine's line stay whole
    } catch (const std::exception& e) {
        mostra(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
} // namespace Erros
