/*
 * Plain value whose fields are all writable properties, which lets a caller set one by its name.
 * It holds no logic; a default one has zero codes and null texts.
 */
#pragma once
// A transaction type of an order (table F513TRA). Observed through RegistroObservavel.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct Transacao {
    Q_GADGET
    QML_VALUE_TYPE(transacao)
    Q_PROPERTY(int CODTRA MEMBER CODTRA)
    Q_PROPERTY(int CODEMP MEMBER CODEMP)
    Q_PROPERTY(QString DESTRA MEMBER DESTRA)
    Q_PROPERTY(QString GERBON MEMBER GERBON)
    Q_PROPERTY(QString DESFLX MEMBER DESFLX)
    Q_PROPERTY(QString GERTIT MEMBER GERTIT)
public:
    int CODTRA = 0;
    int CODEMP = 0;
    QString DESTRA;
    QString GERBON;
    QString DESFLX;
    QString GERTIT;
};
Q_DECLARE_METATYPE(Transacao)
