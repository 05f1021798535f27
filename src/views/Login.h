#pragma once
// The first screen.
#include "platform/Tela.h"

class Login : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using Tela::Tela;
};
