/*
 * Holds an order header as a plain value, so copying a Pedido copies its snapshots too. The DATA*
 * properties, SITUACAO and IMGSIT are computed from the member fields on read and keep nothing
 * themselves. Setting a date view rewrites its stored DAT* field, while SITUACAO and IMGSIT have
 * no setter. The snapshots are properties as well, so RegistroObservavel reports a change in them
 * like any other; nothing in the struct fills or compares them, so its users have to.
 */
#pragma once
// One order header (table F530PDF) as it travels between the orders list, the header screen and
// the item screen, with the two in-memory snapshots of an edit: CONTROLE_* (the parameters the
// items were last priced with) and INICIAL_* (the header as the edit began). The snapshots never
// reach the database. Observers watch it through RegistroObservavel.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct Pedido {
    Q_GADGET
    QML_VALUE_TYPE(pedido)
    Q_PROPERTY(int CODINT MEMBER CODINT)
    Q_PROPERTY(int CODEMP MEMBER CODEMP)
    Q_PROPERTY(int CODPDF MEMBER CODPDF)
    Q_PROPERTY(QString DATPDF MEMBER DATPDF)
    Q_PROPERTY(int CODCLI MEMBER CODCLI)
    Q_PROPERTY(int CODNOV MEMBER CODNOV)
    Q_PROPERTY(QString NOWCLI MEMBER NOWCLI)
    Q_PROPERTY(double TOTPDF MEMBER TOTPDF)
    Q_PROPERTY(double TOTFLX MEMBER TOTFLX)
    Q_PROPERTY(int CODTRA MEMBER CODTRA)
    Q_PROPERTY(int CODCON MEMBER CODCON)
    Q_PROPERTY(int CODOPE MEMBER CODOPE)
    Q_PROPERTY(QString SITPDF MEMBER SITPDF)
    Q_PROPERTY(int CODVEN MEMBER CODVEN)
    Q_PROPERTY(QString OBSCLI MEMBER OBSCLI)
    Q_PROPERTY(QString MOTCAN MEMBER MOTCAN)
    Q_PROPERTY(QString SITFLX MEMBER SITFLX)
    Q_PROPERTY(QString DATFAT MEMBER DATFAT)
    Q_PROPERTY(QString DATENT MEMBER DATENT)
    Q_PROPERTY(QString PDFORC MEMBER PDFORC)
    Q_PROPERTY(QString RETPDV MEMBER RETPDV)
    Q_PROPERTY(QString VENSUB MEMBER VENSUB)
    Q_PROPERTY(QString LSTCLI MEMBER LSTCLI)
    Q_PROPERTY(QString LSTPED MEMBER LSTPED)
    Q_PROPERTY(QString PDFNOV MEMBER PDFNOV)
    Q_PROPERTY(QString CODNOW MEMBER CODNOW)
    Q_PROPERTY(int NUMREG MEMBER NUMREG)
    Q_PROPERTY(QString CONTROLE_RETPDV MEMBER CONTROLE_RETPDV)
    Q_PROPERTY(QString CONTROLE_PDFORC MEMBER CONTROLE_PDFORC)
    Q_PROPERTY(int CONTROLE_CODOPE MEMBER CONTROLE_CODOPE)
    Q_PROPERTY(int CONTROLE_CODCON MEMBER CONTROLE_CODCON)
    Q_PROPERTY(int CONTROLE_CODTAB MEMBER CONTROLE_CODTAB)
    Q_PROPERTY(int CONTROLE_CODCID MEMBER CONTROLE_CODCID)
    Q_PROPERTY(int INICIAL_CODCLI MEMBER INICIAL_CODCLI)
    Q_PROPERTY(int INICIAL_CODNOV MEMBER INICIAL_CODNOV)
    Q_PROPERTY(QString INICIAL_NOWCLI MEMBER INICIAL_NOWCLI)
    Q_PROPERTY(int INICIAL_CODTRA MEMBER INICIAL_CODTRA)
    Q_PROPERTY(QString INICIAL_OBSCLI MEMBER INICIAL_OBSCLI)
    Q_PROPERTY(int INICIAL_CODVEN MEMBER INICIAL_CODVEN)
    Q_PROPERTY(QString INICIAL_VENSUB MEMBER INICIAL_VENSUB)
    Q_PROPERTY(QString INICIAL_RETPDV MEMBER INICIAL_RETPDV)
    Q_PROPERTY(QString INICIAL_PDFORC MEMBER INICIAL_PDFORC)
    Q_PROPERTY(int INICIAL_CODOPE MEMBER INICIAL_CODOPE)
    Q_PROPERTY(int INICIAL_CODCON MEMBER INICIAL_CODCON)
    Q_PROPERTY(int INICIAL_CODTAB MEMBER INICIAL_CODTAB)
    Q_PROPERTY(int INICIAL_CODCID MEMBER INICIAL_CODCID)
    Q_PROPERTY(QString DATAPDF READ DATAPDF WRITE setDATAPDF)
    Q_PROPERTY(QString DATAFAT READ DATAFAT WRITE setDATAFAT)
    Q_PROPERTY(QString DATAENT READ DATAENT WRITE setDATAENT)
    Q_PROPERTY(QString SITUACAO READ SITUACAO)
    Q_PROPERTY(QString IMGSIT READ IMGSIT)
public:
    int CODINT = 0;
    int CODEMP = 0;
    int CODPDF = 0;
    // Kept as YYYY-MM-DD. RegistroObservavel reports a new date under both DATPDF and DATAPDF,
    // since the view changes with it.
    QString DATPDF;
    int CODCLI = 0;
    int CODNOV = 0;
    QString NOWCLI;
    double TOTPDF = 0;
    double TOTFLX = 0;
    int CODTRA = 0;
    int CODCON = 0;
    int CODOPE = 0;
    // SITUACAO and IMGSIT know D, E, F and C, matched by exact case; a fresh record has a null
    // text here and so neither label nor icon.
    QString SITPDF;
    int CODVEN = 0;
    QString OBSCLI;
    QString MOTCAN;
    QString SITFLX;
    QString DATFAT;
    QString DATENT;
    // N or S picks between the two icons of a D order; for other situations IMGSIT ignores it.
    QString PDFORC;
    QString RETPDV;
    QString VENSUB;
    QString LSTCLI;
    QString LSTPED;
    QString PDFNOV;
    // A text, unlike the int codes here, so a NULL column stays distinct from a stored ''. An int
    // code reads 0 for both NULL and a stored 0.
    QString CODNOW;
    int NUMREG = 0;
    // RETPDV, PDFORC, CODOPE and CODCON have a live field above to compare with; CODTAB and CODCID
    // do not, as the struct holds them just as snapshots.
    QString CONTROLE_RETPDV;
    QString CONTROLE_PDFORC;
    int CONTROLE_CODOPE = 0;
    int CONTROLE_CODCON = 0;
    int CONTROLE_CODTAB = 0;
    int CONTROLE_CODCID = 0;
    // Covers the six CONTROLE_* parameters plus seven more header fields. The dates, the totals
    // and SITPDF have no INICIAL_ copy, so comparing with this group cannot reveal a change to
    // them.
    int INICIAL_CODCLI = 0;
    int INICIAL_CODNOV = 0;
    QString INICIAL_NOWCLI;
    int INICIAL_CODTRA = 0;
    QString INICIAL_OBSCLI;
    int INICIAL_CODVEN = 0;
    QString INICIAL_VENSUB;
    QString INICIAL_RETPDV;
    QString INICIAL_PDFORC;
    int INICIAL_CODOPE = 0;
    int INICIAL_CODCON = 0;
    int INICIAL_CODTAB = 0;
    int INICIAL_CODCID = 0;

    // Day/month/year views of the stored year-month-day dates; "" for an empty date.
    QString DATAPDF() const { return paraDiaMesAno(DATPDF); }
    QString DATAFAT() const { return paraDiaMesAno(DATFAT); }
    QString DATAENT() const { return paraDiaMesAno(DATENT); }
    // An empty text makes DATPDF null, so clearing a date held as '' still counts as a change for
    // RegistroObservavel, which tells null from ''.
    void setDATAPDF(const QString& d) { DATPDF = paraAnoMesDia(d); }
    void setDATAFAT(const QString& d) { DATFAT = paraAnoMesDia(d); }
    void setDATAENT(const QString& d) { DATENT = paraAnoMesDia(d); }

    QString SITUACAO() const;
    QString IMGSIT() const;

    // Fixed places: characters 9-10, 6-7 and 1-4 of YYYY-MM-DD, and back from DD/MM/YYYY.
    static QString paraDiaMesAno(const QString& data);
    static QString paraAnoMesDia(const QString& data);
};
Q_DECLARE_METATYPE(Pedido)
