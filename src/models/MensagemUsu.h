#pragma once
// A person one can write a message to (F599MSU).
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct MensagemUsu {
    Q_GADGET
    QML_VALUE_TYPE(mensagemUsu)
    Q_PROPERTY(int CODUSU MEMBER CODUSU)
    Q_PROPERTY(QString NOMUSU MEMBER NOMUSU)
public:
    int CODUSU = 0;
    QString NOMUSU;
};
Q_DECLARE_METATYPE(MensagemUsu)
