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
        {QString::fromLatin1(Configuracao::SenhaAdmin), QStringLiteral("admin")},
        // The scrambler's four alphabets: 39 distinct units each, no unit in two of them; together
        // they hold printable ASCII and the accented letters of Portuguese keyboards.
        {QString::fromLatin1(Configuracao::Alfabeto1), QString::fromUtf16(u"ÿÃÜCbqJÆLõ5zEìÚ1ÙZ4`|âüGÖÌ(\"9AØ6mpÛûMåú")},
        {QString::fromLatin1(Configuracao::Alfabeto2), QString::fromUtf16(u"l\\ß7aÕÒø/i@!eýtKHñDÉès2Ä*3wíÑx_F#ïV ëSÀ")},
        {QString::fromLatin1(Configuracao::Alfabeto3), QString::fromUtf16(u"UÝ&~-}oéBÔ,0nòÏÐ+Qc?Î)XáNÈhr{çãkóêy8Óæ'")},
        {QString::fromLatin1(Configuracao::Alfabeto4), QString::fromUtf16(u"=Iv:>%YùþWðôTRÂÅPÊËÍÇäugd]j;^$<[fOàî.öÁ")},
    };
    return p;
}
} // namespace

QVariant Configuracao::valor(const char* chave) {
    const QString k = QString::fromLatin1(chave);
    QSettings s(Armazenamento::caminhoConfiguracao(), QSettings::IniFormat);
    return s.value(k, padroes().value(k));
}

QVariant Configuracao::padrao(const char* chave) { return padroes().value(QString::fromLatin1(chave)); }

QString Configuracao::texto(const char* chave) { return valor(chave).toString(); }

QStringList Configuracao::lista(const char* chave) { return valor(chave).toStringList(); }

void Configuracao::define(const char* chave, const QVariant& v) {
    QSettings s(Armazenamento::caminhoConfiguracao(), QSettings::IniFormat);
    s.setValue(QString::fromLatin1(chave), v);
}
