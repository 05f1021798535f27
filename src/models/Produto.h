/*
 * Holds a product row as a value whose fields are also reachable by name as QML properties. The
 * reals that start at NaN stay there when their column is NULL, so unknown and zero remain
 * distinct; the int fields start at 0 and lose that difference. DATA is a two-way view of DATALT,
 * and IMGSIT is worked out from SITALT and has no setter.
 */
#pragma once
// One row of the product query: the product with its price-table row, net price, maximum
// discount, today's promotion, list text and paging count. A plain record: the query fills it by
// column name and nothing observes its fields. Reals read as NaN where the database had NULL.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <limits>

struct Produto {
    Q_GADGET
    QML_VALUE_TYPE(produto)
    Q_PROPERTY(int CODEMP MEMBER CODEMP)
    Q_PROPERTY(int CODFAM MEMBER CODFAM)
    Q_PROPERTY(QString DESFAM MEMBER DESFAM)
    Q_PROPERTY(int CODCCU MEMBER CODCCU)
    Q_PROPERTY(int CODPRO MEMBER CODPRO)
    Q_PROPERTY(QString DESPRO MEMBER DESPRO)
    Q_PROPERTY(QString UNDPRO MEMBER UNDPRO)
    Q_PROPERTY(double PRCTAB MEMBER PRCTAB)
    Q_PROPERTY(double NOVPRV MEMBER NOVPRV)
    Q_PROPERTY(QString SITALT MEMBER SITALT)
    Q_PROPERTY(double RJTTAB MEMBER RJTTAB)
    Q_PROPERTY(QString DATALT MEMBER DATALT)
    Q_PROPERTY(double DISPRO MEMBER DISPRO)
    Q_PROPERTY(int FATPRO MEMBER FATPRO)
    Q_PROPERTY(QString DESCOS MEMBER DESCOS)
    Q_PROPERTY(double MAXDCT MEMBER MAXDCT)
    Q_PROPERTY(int CODCOS MEMBER CODCOS)
    Q_PROPERTY(double PRZMAX MEMBER PRZMAX)
    Q_PROPERTY(double VLRPRM MEMBER VLRPRM)
    Q_PROPERTY(QString MEDCAP MEMBER MEDCAP)
    Q_PROPERTY(QString NUMEAN MEMBER NUMEAN)
    Q_PROPERTY(QString NUMDUN MEMBER NUMDUN)
    Q_PROPERTY(double UN1PRO MEMBER UN1PRO)
    Q_PROPERTY(double UN2PRO MEMBER UN2PRO)
    Q_PROPERTY(double CMPLOG MEMBER CMPLOG)
    Q_PROPERTY(double ALTLOG MEMBER ALTLOG)
    Q_PROPERTY(double LRGLOG MEMBER LRGLOG)
    Q_PROPERTY(double VOLPRO MEMBER VOLPRO)
    Q_PROPERTY(double EMPMAX MEMBER EMPMAX)
    Q_PROPERTY(double CXSCAM MEMBER CXSCAM)
    Q_PROPERTY(double PESPRO MEMBER PESPRO)
    Q_PROPERTY(int NUMREG MEMBER NUMREG)
    Q_PROPERTY(QString LSTPRO MEMBER LSTPRO)
    Q_PROPERTY(double PRCVEN MEMBER PRCVEN)
    Q_PROPERTY(QString IMGPRC MEMBER IMGPRC)
    Q_PROPERTY(QString DATA READ DATA WRITE setDATA)
    Q_PROPERTY(QString IMGSIT READ IMGSIT)
public:
    // NaN compares unequal to itself, so test a field with std::isnan or qIsNaN, not with == nulo.
    // It also carries through arithmetic: a sum with one missing real is NaN.
    static constexpr double nulo = std::numeric_limits<double>::quiet_NaN();

    int CODEMP = 0;
    int CODFAM = 0;
    QString DESFAM;
    int CODCCU = 0;
    int CODPRO = 0;
    QString DESPRO;
    QString UNDPRO;
    double PRCTAB = nulo;
    double NOVPRV = nulo;
    QString SITALT;
    double RJTTAB = nulo;
    QString DATALT;
    double DISPRO = nulo;
    int FATPRO = 0;
    QString DESCOS;
    double MAXDCT = nulo;
    int CODCOS = 0;
    // This and VLRPRM start at 0 instead of nulo, so a NULL column, which Registro::atribui skips,
    // reads as 0 here.
    double PRZMAX = 0;
    double VLRPRM = 0;
    QString MEDCAP;
    QString NUMEAN;
    QString NUMDUN;
    double UN1PRO = nulo;
    double UN2PRO = nulo;
    double CMPLOG = nulo;
    double ALTLOG = nulo;
    double LRGLOG = nulo;
    double VOLPRO = nulo;
    double EMPMAX = nulo;
    double CXSCAM = nulo;
    double PESPRO = nulo;
    int NUMREG = 0;
    QString LSTPRO;
    double PRCVEN = nulo;
    QString IMGPRC;

    // DATALT (year-month-day) as day/month/year; "" without a date.
    QString DATA() const {
        // Without this test an empty date would come out as "//".
        if (DATALT.isEmpty())
            return QStringLiteral("");
        return DATALT.mid(8, 2) + QLatin1Char('/') + DATALT.mid(5, 2) + QLatin1Char('/') + DATALT.left(4);
    }
    // A day/month/year text stored back as year-month-day.
    void setDATA(const QString& dia) {
        const QStringList p = dia.split(QLatin1Char('/'));
        // A text without exactly two slashes is stored as it came, so one already in
        // year-month-day form passes through; an empty one becomes null, not ''.
        if (p.size() != 3) {
            DATALT = dia.isEmpty() ? QString() : dia;
            return;
        }
        // "15/03/2024" becomes "2024-03-15". The parts are not padded, so day and month need two
        // digits for DATA() to find them at its fixed places.
        DATALT = p.at(2) + QLatin1Char('-') + p.at(1) + QLatin1Char('-') + p.at(0);
    }

    QString IMGSIT() const {
        // Exactly "N" gives the icon; another letter or a null SITALT gives an empty path.
        return SITALT == QLatin1String("N") ? QStringLiteral("assets/icons/precoAlterado.png") : QStringLiteral("");
    }
};
Q_DECLARE_METATYPE(Produto)
