/*
 * Holds one customer as a copyable value that C++ and QML can both read by property name. Most
 * properties map straight onto a public member of the same name, while REDECLI and SITUACAO are
 * worked out from stored codes on each read. No property has a change signal, so altering a member
 * does not by itself refresh a bound view.
 */
#pragma once
// A customer row (F510CLI) as every customer screen and the order screens pass it around, with
// the list texts and the row count of the search. Keyed by (CODNOV, CODCLI): server customers
// have CODNOV 0, customers created on the device CODCLI 0.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct Cliente {
    // Gives the struct properties without making it a QObject, so it stays copyable. The macro
    // leaves the access level private, which is why public: is restated before the members.
    Q_GADGET
    QML_VALUE_TYPE(cliente)
    Q_PROPERTY(int CODCLI MEMBER CODCLI)
    Q_PROPERTY(int CODNOV MEMBER CODNOV)
    Q_PROPERTY(int CODEMP MEMBER CODEMP)
    Q_PROPERTY(QString RAZCLI MEMBER RAZCLI)
    Q_PROPERTY(QString FANCLI MEMBER FANCLI)
    Q_PROPERTY(QString CPFCGC MEMBER CPFCGC)
    Q_PROPERTY(QString NUMIES MEMBER NUMIES)
    Q_PROPERTY(QString SITCLI MEMBER SITCLI)
    Q_PROPERTY(int CODTIP MEMBER CODTIP)
    Q_PROPERTY(QString TIPPES MEMBER TIPPES)
    Q_PROPERTY(QString ENDEND MEMBER ENDEND)
    Q_PROPERTY(QString NUMEND MEMBER NUMEND)
    Q_PROPERTY(QString BAIEND MEMBER BAIEND)
    Q_PROPERTY(QString CEPEND MEMBER CEPEND)
    Q_PROPERTY(QString DDAEND MEMBER DDAEND)
    Q_PROPERTY(QString TEAEND MEMBER TEAEND)
    Q_PROPERTY(QString CNTEMB MEMBER CNTEMB)
    Q_PROPERTY(QString FONEMB MEMBER FONEMB)
    Q_PROPERTY(QString EMLEMB MEMBER EMLEMB)
    Q_PROPERTY(int CODCID MEMBER CODCID)
    Q_PROPERTY(double LIMCRE MEMBER LIMCRE)
    Q_PROPERTY(double ABTCLI MEMBER ABTCLI)
    Q_PROPERTY(double ATRCLI MEMBER ATRCLI)
    Q_PROPERTY(int CODTAB MEMBER CODTAB)
    Q_PROPERTY(int CODVEN MEMBER CODVEN)
    Q_PROPERTY(QString EMIAVS MEMBER EMIAVS)
    Q_PROPERTY(QString OBSCLI MEMBER OBSCLI)
    Q_PROPERTY(QString STUCLI MEMBER STUCLI)
    Q_PROPERTY(int NUMREG MEMBER NUMREG)
    Q_PROPERTY(QString CODNOW MEMBER CODNOW)
    Q_PROPERTY(QString LSTCLI MEMBER LSTCLI)
    Q_PROPERTY(QString LSTCLI2 MEMBER LSTCLI2)
    Q_PROPERTY(QString LSTCLI3 MEMBER LSTCLI3)
    Q_PROPERTY(QString REDE MEMBER REDE)
    Q_PROPERTY(QString REDECLI READ REDECLI)
    Q_PROPERTY(QString SITUACAO READ SITUACAO)
public:
    // Numbers start at 0, so a default-constructed record has both halves of its key at 0 and
    // identifies no particular customer until they are filled.
    int CODCLI = 0;
    int CODNOV = 0;
    int CODEMP = 0;
    QString RAZCLI;
    QString FANCLI;
    QString CPFCGC;
    QString NUMIES;
    QString SITCLI;
    int CODTIP = 0;
    QString TIPPES;
    QString ENDEND;
    QString NUMEND;
    QString BAIEND;
    QString CEPEND;
    QString DDAEND;
    QString TEAEND;
    QString CNTEMB;
    QString FONEMB;
    QString EMLEMB;
    int CODCID = 0;
    double LIMCRE = 0.0;
    double ABTCLI = 0.0;
    double ATRCLI = 0.0;
    int CODTAB = 0;
    int CODVEN = 0;
    QString EMIAVS;
    QString OBSCLI;
    QString STUCLI;
    int NUMREG = 0;
    // Text, and separate from the integer CODNOV of the key; the two names differ by one letter.
    QString CODNOW;
    QString LSTCLI;
    QString LSTCLI2;
    QString LSTCLI3;
    QString REDE;

    // The comparison is exact: "S" gives the label, while "s" or an unset REDE gives an empty
    // text.
    QString REDECLI() const {
        return REDE == QLatin1String("S") ? QStringLiteral("REDE") : QString(QLatin1String(""));
    }

    QString SITUACAO() const {
        if (SITCLI == QLatin1String("A"))
            return QStringLiteral("ATIVO");
        if (SITCLI == QLatin1String("I"))
            return QStringLiteral("INATIVO");
        if (SITCLI == QLatin1String("B"))
            return QStringLiteral("BLOQUEADO");
        return QString(QLatin1String(""));
    }
};
// Lets a customer be carried in a QVariant; it needs the complete type, so it stays below the
// struct.
Q_DECLARE_METATYPE(Cliente)
