#pragma once
// A product family of one business unit; code 0 ("TODOS") means no filter to the pickers.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct Familia {
    Q_GADGET
    QML_VALUE_TYPE(familia)
    Q_PROPERTY(int CODFAM MEMBER CODFAM)
    Q_PROPERTY(QString DESFAM MEMBER DESFAM)
    Q_PROPERTY(int CODCCU MEMBER CODCCU)
    Q_PROPERTY(int CODEMP MEMBER CODEMP)
public:
    int CODFAM = 0;
    QString DESFAM;
    int CODCCU = 0;
    int CODEMP = 0;
};
Q_DECLARE_METATYPE(Familia)
