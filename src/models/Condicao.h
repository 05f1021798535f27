#pragma once
// A payment condition (table F513CON). The offer query leaves TIPCON empty.
// Observed through RegistroObservavel. Not to be confused with Filtro, a query condition.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct Condicao {
    Q_GADGET
    QML_VALUE_TYPE(condicao)
    Q_PROPERTY(int CODCON MEMBER CODCON)
    Q_PROPERTY(int CODEMP MEMBER CODEMP)
    Q_PROPERTY(QString DESCON MEMBER DESCON)
    Q_PROPERTY(QString TIPCON MEMBER TIPCON)
    Q_PROPERTY(double PDVMIN MEMBER PDVMIN)
    Q_PROPERTY(int MAXDIA MEMBER MAXDIA)
    Q_PROPERTY(QString SEMDBT MEMBER SEMDBT)
public:
    int CODCON = 0;
    int CODEMP = 0;
    QString DESCON;
    QString TIPCON;
    double PDVMIN = 0;
    int MAXDIA = 0;
    QString SEMDBT;
};
Q_DECLARE_METATYPE(Condicao)
