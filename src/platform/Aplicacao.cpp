/*
 * Delivers events inside Erros::protege; one whose handler throws a standard exception counts as
 * unhandled.
 */
#include "platform/Aplicacao.h"

#include "platform/Erros.h"

Aplicacao::Aplicacao(int& argc, char** argv) : QApplication(argc, argv) {}

bool Aplicacao::notify(QObject* receiver, QEvent* event) {
    bool r = false;
    Erros::protege([&] { r = QApplication::notify(receiver, event); });
    return r;
}
