#pragma once
// One order item row (table F530IPF) as the item store reads and writes it, plus the texts that
// the item list computes (DESPRO, LSTITEM). Numbers start at 0 so that a fresh entry item is empty.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct ItemPedido {
    Q_GADGET
    QML_VALUE_TYPE(itemPedido)
    Q_PROPERTY(int CODEMP MEMBER CODEMP)
    Q_PROPERTY(int CODCCU MEMBER CODCCU)
    Q_PROPERTY(int CODPDF MEMBER CODPDF)
    Q_PROPERTY(int CODPRO MEMBER CODPRO)
    Q_PROPERTY(int CODINT MEMBER CODINT)
    Q_PROPERTY(int CODPDV MEMBER CODPDV)
    Q_PROPERTY(double QTDPRO MEMBER QTDPRO)
    Q_PROPERTY(double VLRUNT MEMBER VLRUNT)
    Q_PROPERTY(double VLRTOT MEMBER VLRTOT)
    Q_PROPERTY(double USOFLX MEMBER USOFLX)
    Q_PROPERTY(double QTDFAT MEMBER QTDFAT)
    Q_PROPERTY(double VLRFAT MEMBER VLRFAT)
    Q_PROPERTY(double MAXDCT MEMBER MAXDCT)
    Q_PROPERTY(double PRCVEN MEMBER PRCVEN)
    Q_PROPERTY(double PRCTAB MEMBER PRCTAB)
    Q_PROPERTY(double VLRSTB MEMBER VLRSTB)
    Q_PROPERTY(double TABCOS MEMBER TABCOS)
    Q_PROPERTY(int CODCOS MEMBER CODCOS)
    Q_PROPERTY(double GERFLX MEMBER GERFLX)
    Q_PROPERTY(QString ITMPRM MEMBER ITMPRM)
    Q_PROPERTY(QString SITIPF MEMBER SITIPF)
    Q_PROPERTY(QString SITFLX MEMBER SITFLX)
    Q_PROPERTY(QString PDFNOV MEMBER PDFNOV)
    Q_PROPERTY(QString DELITM MEMBER DELITM)
    Q_PROPERTY(QString DESPRO MEMBER DESPRO)
    Q_PROPERTY(QString UNDPRO MEMBER UNDPRO)
    Q_PROPERTY(QString LSTITEM MEMBER LSTITEM)
    Q_PROPERTY(int NUMREG MEMBER NUMREG)
    Q_PROPERTY(QString IMGCCU READ IMGCCU)
public:
    int CODEMP = 0;
    int CODCCU = 0;
    int CODPDF = 0;
    int CODPRO = 0;
    int CODINT = 0;
    int CODPDV = 0;
    double QTDPRO = 0;
    double VLRUNT = 0;
    double VLRTOT = 0;
    double USOFLX = 0;
    double QTDFAT = 0;
    double VLRFAT = 0;
    double MAXDCT = 0;
    double PRCVEN = 0;
    double PRCTAB = 0;
    double VLRSTB = 0;
    double TABCOS = 0;
    int CODCOS = 0;
    double GERFLX = 0;
    QString ITMPRM;
    QString SITIPF;
    QString SITFLX;
    QString PDFNOV;
    QString DELITM;
    QString DESPRO;
    QString UNDPRO;
    QString LSTITEM;
    int NUMREG = 0; // the item list's row count over all its pages

    // Row icon by the item's situation letter.
    QString IMGCCU() const;
};
Q_DECLARE_METATYPE(ItemPedido)
