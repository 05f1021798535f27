#include "platform/Erros.h"

#include "platform/Popups.h"

Q_LOGGING_CATEGORY(lcErros, "forcadevenda.erros")

void Erros::mostra(const QString& mensagem) {
    // Only the engine's message: statements may carry user data.
    qCWarning(lcErros) << "erro:" << mensagem;
    if (Popups* p = Popups::instancia())
        p->alerta(mensagem, QStringLiteral("Erro"));
}
