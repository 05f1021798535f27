#pragma once
// Settings of the installation (INI file beside the database), each with a built-in default:
// server addresses, installer address, the initial "ADMIN" password, the scrambler alphabets.
// Values that are secrets are never logged.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Configuracao {
// Known keys; the defaults live in Configuracao.cpp.
inline constexpr const char* ServidorPadrao = "servidor/padrao";
inline constexpr const char* ServidoresReserva = "servidor/reserva";
inline constexpr const char* EnderecoInstalador = "servidor/instalador";
inline constexpr const char* SenhaAdmin = "usuario/senhaAdmin";
inline constexpr const char* Alfabeto1 = "senha/alfabeto1";
inline constexpr const char* Alfabeto2 = "senha/alfabeto2";
inline constexpr const char* Alfabeto3 = "senha/alfabeto3";
inline constexpr const char* Alfabeto4 = "senha/alfabeto4";

QVariant valor(const char* chave);
QString texto(const char* chave);
QVariant padrao(const char* chave); // the built-in default alone
QStringList lista(const char* chave);
void define(const char* chave, const QVariant& valor); // used by tests and by the settings file
} // namespace Configuracao
