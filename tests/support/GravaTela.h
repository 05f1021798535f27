#pragma once
// What every screenshot tool does around its scenes: the process set up before the application
// object, the output folder, and the window saved as a PNG (printing "gravado" or "falhou").
#include <QString>

class TrilhoVenda;

namespace GravaTela {
// Before the application object: the web view's sandbox off as root, shared GL contexts, the web view.
void preparaProcesso();
// The folder named by the first argument ("capturas" when none), created.
QString pasta(int argc, char** argv);
// Waits `esperaMs`, then saves the application's window as `arquivo`.
bool grava(TrilhoVenda& tv, const QString& arquivo, int esperaMs = 0);
} // namespace GravaTela
