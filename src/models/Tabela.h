#pragma once
// A price table as the pickers list it: one entry per code and name (CODCCU is never filled).
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct Tabela {
    Q_GADGET
    QML_VALUE_TYPE(tabela)
    Q_PROPERTY(int CODTAB MEMBER CODTAB)
    Q_PROPERTY(int CODEMP MEMBER CODEMP)
    Q_PROPERTY(int CODCCU MEMBER CODCCU)
    Q_PROPERTY(QString DESTAB MEMBER DESTAB)
public:
    int CODTAB = 0;
    int CODEMP = 0;
    int CODCCU = 0;
    QString DESTAB;
};
Q_DECLARE_METATYPE(Tabela)
