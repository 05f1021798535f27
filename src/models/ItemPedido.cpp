/*
 * Maps SITIPF to an icon path: D and E share item_E.png, and an unlisted or empty letter yields an
 * empty text.
 */
#include "models/ItemPedido.h"

QString ItemPedido::IMGCCU() const {
    if (SITIPF == QLatin1String("D") || SITIPF == QLatin1String("E"))
        return QStringLiteral("assets/icons/item_E.png");
    if (SITIPF == QLatin1String("F"))
        return QStringLiteral("assets/icons/item_F.png");
    if (SITIPF == QLatin1String("C"))
        return QStringLiteral("assets/icons/item_C.png");
    return QString(QLatin1String(""));
}
