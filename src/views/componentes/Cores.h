#pragma once
// The two field tints of the forms: a field in error and a field in order.
#include <QString>

namespace Cores {
inline QString erro() {
    return QStringLiteral("#F48181");
}
inline QString normal() {
    return QStringLiteral("#F1F2F3");
}
} // namespace Cores
