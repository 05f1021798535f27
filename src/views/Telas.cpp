#include "views/Telas.h"

#include "platform/Navigator.h"
#include "views/InfoFinanc.h"
#include "views/Login.h"

void Telas::registra() {
    Navigator::registra<Login>(QStringLiteral("Login"));
    Navigator::registra<InfoFinanc>(QStringLiteral("InfoFinanc"));
}
