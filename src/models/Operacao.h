/*
 * Its properties are plain members with no derived view among them, so changing one field through
 * RegistroObservavel reports just that field.
 */
#pragma once
// A sales operation (table F513OPE). Observed through RegistroObservavel.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct Operacao {
    Q_GADGET
    QML_VALUE_TYPE(operacao)
    Q_PROPERTY(int CODOPE MEMBER CODOPE)
    Q_PROPERTY(int CODEMP MEMBER CODEMP)
    Q_PROPERTY(QString NOMOPE MEMBER NOMOPE)
    Q_PROPERTY(QString TEMFLU MEMBER TEMFLU)
public:
    int CODOPE = 0;
    int CODEMP = 0;
    QString NOMOPE;
    QString TEMFLU;
};
Q_DECLARE_METATYPE(Operacao)
