#pragma once
// One recipient of one message (F599MDT) with the recipient's name.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct MensagemDst {
    Q_GADGET
    QML_VALUE_TYPE(mensagemDst)
    Q_PROPERTY(int CODUSU MEMBER CODUSU)
    Q_PROPERTY(int CODEMP MEMBER CODEMP)
    Q_PROPERTY(int CODINT MEMBER CODINT)
    Q_PROPERTY(QString NOMUSU MEMBER NOMUSU)
public:
    int CODUSU = 0;
    int CODEMP = 0;
    int CODINT = 0;
    QString NOMUSU;
};
Q_DECLARE_METATYPE(MensagemDst)
