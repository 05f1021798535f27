#pragma once
// A group of product families; code 0 ("TODOS") means no filter to the pickers.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct Grupo {
    Q_GADGET
    QML_VALUE_TYPE(grupo)
    Q_PROPERTY(int CODGFA MEMBER CODGFA)
    Q_PROPERTY(int CODCCU MEMBER CODCCU)
    Q_PROPERTY(int CODEMP MEMBER CODEMP)
    Q_PROPERTY(QString DESGFA MEMBER DESGFA)
public:
    int CODGFA = 0;
    int CODCCU = 0;
    int CODEMP = 0;
    QString DESGFA;
};
Q_DECLARE_METATYPE(Grupo)
