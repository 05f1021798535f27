#pragma once
// A city with its state, for the city pickers and the customer's state in order taking.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct Cidade {
    Q_GADGET
    QML_VALUE_TYPE(cidade)
    Q_PROPERTY(int CODCID MEMBER CODCID)
    Q_PROPERTY(QString NOMCID MEMBER NOMCID)
    Q_PROPERTY(QString ESTCID MEMBER ESTCID)
public:
    int CODCID = 0;
    QString NOMCID;
    QString ESTCID;
};
Q_DECLARE_METATYPE(Cidade)
