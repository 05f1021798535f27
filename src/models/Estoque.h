#pragma once
// One counted product of a stock count (F511EST) with its product text. DATEST is kept as
// YYYY-MM-DD because the readers compare the texts as dates.
#include "platform/Formato.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct Estoque {
    Q_GADGET
    QML_VALUE_TYPE(estoque)
    Q_PROPERTY(int CODCLI MEMBER CODCLI)
    Q_PROPERTY(int CODPRO MEMBER CODPRO)
    Q_PROPERTY(int CODEMP MEMBER CODEMP)
    Q_PROPERTY(int CODCCU MEMBER CODCCU)
    Q_PROPERTY(QString DATEST MEMBER DATEST)
    Q_PROPERTY(double QTDEST MEMBER QTDEST)
    Q_PROPERTY(QString LSTPRO MEMBER LSTPRO)
    Q_PROPERTY(QString DATAEST READ DATAEST WRITE setDATAEST)
    Q_PROPERTY(QString LSTEST READ LSTEST)
public:
    int CODCLI = 0;
    int CODPRO = 0;
    int CODEMP = 0;
    int CODCCU = 0;
    QString DATEST;
    double QTDEST = 0.0;
    QString LSTPRO;

    QString DATAEST() const {
        if (DATEST.isEmpty())
            return QString(QLatin1String(""));
        return DATEST.mid(8, 2) + QLatin1Char('/') + DATEST.mid(5, 2) + QLatin1Char('/') + DATEST.left(4);
    }

    // Takes DD/MM/YYYY by position, unchecked, as the date fields type it.
    void setDATAEST(const QString& ddmmaaaa) {
        DATEST =
            ddmmaaaa.mid(6, 4) + QLatin1Char('-') + ddmmaaaa.mid(3, 2) + QLatin1Char('-') + ddmmaaaa.left(2);
    }

    QString LSTEST() const {
        return QStringLiteral("Qtde: ") + Formato::quantidade(QTDEST) +
               QStringLiteral("   Data: ") + DATAEST();
    }
};
Q_DECLARE_METATYPE(Estoque)
