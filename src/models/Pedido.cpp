/*
 * Turns stored header values into what a screen shows: dates into day/month/year and back, and the
 * situation letter into a label and an icon. SITUACAO and IMGSIT test the letter separately, so a
 * new letter needs a branch in both.
 */
#include "models/Pedido.h"

QString Pedido::paraDiaMesAno(const QString& data) {
    if (data.isEmpty())
        return QStringLiteral("");
    // "2024-03-15" gives "15/03/2024"; a time after the tenth character would be dropped.
    return data.mid(8, 2) + QLatin1Char('/') + data.mid(5, 2) + QLatin1Char('/') + data.left(4);
}

QString Pedido::paraAnoMesDia(const QString& data) {
    // An emptied date field clears the column instead of storing a bare "--".
    if (data.isEmpty())
        return QString();
    return data.mid(6, 4) + QLatin1Char('-') + data.mid(3, 2) + QLatin1Char('-') + data.left(2);
}

QString Pedido::SITUACAO() const {
    if (SITPDF == QLatin1String("D"))
        return QStringLiteral("Digitado");
    if (SITPDF == QLatin1String("E"))
        return QStringLiteral("Enviado");
    if (SITPDF == QLatin1String("F"))
        return QStringLiteral("Faturado");
    if (SITPDF == QLatin1String("C"))
        return QStringLiteral("Cancelado");
    return QStringLiteral("");
}

QString Pedido::IMGSIT() const {
    if (SITPDF == QLatin1String("D")) {
        if (PDFORC == QLatin1String("N"))
            return QStringLiteral("assets/icons/digitado.png");
        if (PDFORC == QLatin1String("S"))
            return QStringLiteral("assets/icons/digitadoOrc.png");
        // A D order whose PDFORC is neither N nor S, a null one included, has a label but no icon.
        return QStringLiteral("");
    }
    if (SITPDF == QLatin1String("E"))
        return QStringLiteral("assets/icons/enviado.png");
    if (SITPDF == QLatin1String("F"))
        return QStringLiteral("assets/icons/faturado.png");
    if (SITPDF == QLatin1String("C"))
        return QStringLiteral("assets/icons/cancelado.png");
    return QStringLiteral("");
}
