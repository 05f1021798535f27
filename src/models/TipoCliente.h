/*
 * Plain value that QML reads and writes by property name; a fresh one has zero codes and a null
 * description.
 */
#pragma once
// A customer type of one company (F510TIP).
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct TipoCliente {
    Q_GADGET
    QML_VALUE_TYPE(tipoCliente)
    Q_PROPERTY(int CODTIP MEMBER CODTIP)
    Q_PROPERTY(int CODEMP MEMBER CODEMP)
    Q_PROPERTY(QString DESTIP MEMBER DESTIP)
public:
    int CODTIP = 0;
    int CODEMP = 0;
    QString DESTIP;
};
Q_DECLARE_METATYPE(TipoCliente)
