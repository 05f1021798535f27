#pragma once
// Where the application keeps its files: the private storage folder with "MERCAVIA.db" and the
// settings file. Tests point it at a temporary folder before any controller is built.
#include <QString>

namespace Armazenamento {
QString pasta();
void definePasta(const QString& pasta); // empty: back to the platform's private folder
QString caminhoBanco();
QString caminhoConfiguracao();
} // namespace Armazenamento
