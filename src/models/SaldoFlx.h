#pragma once
// The one-row result of the flex and order-total queries.
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <limits>

struct SaldoFlx {
    Q_GADGET
    QML_VALUE_TYPE(saldoflx)
    Q_PROPERTY(double SALDOFLX MEMBER SALDOFLX)
public:
    double SALDOFLX = std::numeric_limits<double>::quiet_NaN();
};
Q_DECLARE_METATYPE(SaldoFlx)
