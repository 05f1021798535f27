#include "platform/Configuracao.h"

#include "platform/Armazenamento.h"

#include <QHash>
#include <QSettings>

namespace {
// Built-in defaults; an installation overrides any of them in its settings file.
const QHash<QString, QVariant>& padroes() {
    static const QHash<QString, QVariant> p = {
        {QString::fromLatin1(Configuracao::ServidorPadrao), QString()},
        {QString::fromLatin1(Configuracao::ServidoresReserva), QStringList()},
        {QString::fromLatin1(Configuracao::EnderecoInstalador), QString()},
        {QString::fromLatin1(Configuracao::SenhaAdmin), QString()},
        {QString::fromLatin1(Configuracao::Alfabeto1), QString()},
        {QString::fromLatin1(Configuracao::Alfabeto2), QString()},
        {QString::fromLatin1(Configuracao::Alfabeto3), QString()},
        {QString::fromLatin1(Configuracao::Alfabeto4), QString()},
    };
    return p;
}
} // namespace

QVariant Configuracao::valor(const char* chave) {
    const QString k = QString::fromLatin1(chave);
    QSettings s(Armazenamento::caminhoConfiguracao(), QSettings::IniFormat);
    return s.value(k, padroes().value(k));
}

QString Configuracao::texto(const char* chave) { return valor(chave).toString(); }

QStringList Configuracao::lista(const char* chave) { return valor(chave).toStringList(); }

void Configuracao::define(const char* chave, const QVariant& v) {
    QSettings s(Armazenamento::caminhoConfiguracao(), QSettings::IniFormat);
    s.setValue(QString::fromLatin1(chave), v);
}
