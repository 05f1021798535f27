#pragma once
// One commission band (a row of F512COS): at the discount PCTDCT the salesperson earns the
// commission PCTCOS. Bands of one band code are read in the order the synchronisation stored them.
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <limits>

struct Comissao {
    Q_GADGET
    QML_VALUE_TYPE(comissao)
    Q_PROPERTY(int CODCOS MEMBER CODCOS)
    Q_PROPERTY(int CODEMP MEMBER CODEMP)
    Q_PROPERTY(double PCTDCT MEMBER PCTDCT)
    Q_PROPERTY(double PCTCOS MEMBER PCTCOS)
public:
    int CODCOS = 0;
    int CODEMP = 0;
    double PCTDCT = std::numeric_limits<double>::quiet_NaN();
    double PCTCOS = std::numeric_limits<double>::quiet_NaN();
};
Q_DECLARE_METATYPE(Comissao)
