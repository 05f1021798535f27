#pragma once
// One tax-rate row (table F511IMP) of a product for a destination state; the item valuation
// gives the rates their meaning.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct Imposto {
    Q_GADGET
    QML_VALUE_TYPE(imposto)
    Q_PROPERTY(int CODEMP MEMBER CODEMP)
    Q_PROPERTY(int CODCCU MEMBER CODCCU)
    Q_PROPERTY(int CODPRO MEMBER CODPRO)
    Q_PROPERTY(QString ESTCID MEMBER ESTCID)
    Q_PROPERTY(double ALISTR MEMBER ALISTR)
    Q_PROPERTY(double ALIICM MEMBER ALIICM)
    Q_PROPERTY(double ALIINA MEMBER ALIINA)
    Q_PROPERTY(double CFTICM MEMBER CFTICM)
public:
    int CODEMP = 0;
    int CODCCU = 0;
    int CODPRO = 0;
    QString ESTCID;
    double ALISTR = 0;
    double ALIICM = 0;
    double ALIINA = 0;
    double CFTICM = 0;
};
Q_DECLARE_METATYPE(Imposto)
