/*
 * Carries one title between a query and QML as a plain value, with two properties worked out from
 * the stored fields on each read. IMGSIT depends on DIAVCT alone and has no setter, so a column of
 * that name could not fill it. DATAVCT is a two-way view of DATVCT and keeps no state of its own.
 */
#pragma once
// One open receivable title (F550TRC) with its customer's legal name and the list texts of
// the receivables query. Plain record: nothing observes its fields.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct Financeiro {
    Q_GADGET
    QML_VALUE_TYPE(financeiro)
    Q_PROPERTY(int CODEMP MEMBER CODEMP)
    Q_PROPERTY(int CODCCU MEMBER CODCCU)
    Q_PROPERTY(int CODPDV MEMBER CODPDV)
    Q_PROPERTY(int NUMTRC MEMBER NUMTRC)
    Q_PROPERTY(int PARTRC MEMBER PARTRC)
    Q_PROPERTY(int CODVEN MEMBER CODVEN)
    Q_PROPERTY(QString DATEMI MEMBER DATEMI)
    Q_PROPERTY(QString DATVCT MEMBER DATVCT)
    Q_PROPERTY(double VLRTRC MEMBER VLRTRC)
    Q_PROPERTY(int CODCLI MEMBER CODCLI)
    Q_PROPERTY(int DIAVCT MEMBER DIAVCT)
    Q_PROPERTY(QString RAZCLI MEMBER RAZCLI)
    Q_PROPERTY(double TOTFIN MEMBER TOTFIN)
    Q_PROPERTY(QString LSTTIT1 MEMBER LSTTIT1)
    Q_PROPERTY(QString LSTTIT2 MEMBER LSTTIT2)
    Q_PROPERTY(int NUMREG MEMBER NUMREG)
    Q_PROPERTY(QString IMGSIT READ IMGSIT)
    Q_PROPERTY(QString DATAVCT READ DATAVCT WRITE setDATAVCT)
public:
    int CODEMP = 0;
    int CODCCU = 0;
    int CODPDV = 0;
    int NUMTRC = 0;
    int PARTRC = 0;
    int CODVEN = 0;
    QString DATEMI;
    QString DATVCT;
    double VLRTRC = 0;
    int CODCLI = 0;
    // Above 0 makes IMGSIT return the vencido.png icon; the starting 0 and negative values give an
    // empty path.
    int DIAVCT = 0;
    QString RAZCLI;
    double TOTFIN = 0;
    QString LSTTIT1;
    QString LSTTIT2;
    int NUMREG = 0;

    QString IMGSIT() const {
        return DIAVCT > 0 ? QStringLiteral("assets/icons/vencido.png") : QString(QLatin1String(""));
    }

    // DATVCT as day/month/year; written with a day/month/year text, taken by position.
    QString DATAVCT() const {
        // Without this test an empty date would come out as "//".
        if (DATVCT.isEmpty())
            return QString(QLatin1String(""));
        return DATVCT.mid(8, 2) + QLatin1Char('/') + DATVCT.mid(5, 2) + QLatin1Char('/') + DATVCT.mid(0, 4);
    }
    // Needs two-digit day and month: "15/03/2024" is cut at 6, 3 and 0 and stored as "2024-03-15".
    void setDATAVCT(const QString& dma) {
        DATVCT = dma.mid(6, 4) + QLatin1Char('-') + dma.mid(3, 2) + QLatin1Char('-') + dma.mid(0, 2);
    }
};
Q_DECLARE_METATYPE(Financeiro)
