/*
 * Carries the user's columns as writable properties and derives two answers from them: the
 * synchronisation text and the admin test. Neither is stored, so both follow the current DATATL,
 * HORATL and CODUSU at every call.
 */
#pragma once
// One row of F599USU: the device's salesperson or the built-in "ADMIN" (code 99999).
// Row 0 of UsuarioController's list is the current user of every screen.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct Usuario {
    Q_GADGET
    QML_VALUE_TYPE(usuario)
    Q_PROPERTY(int CODUSU MEMBER CODUSU)
    Q_PROPERTY(int CODEMP MEMBER CODEMP)
    Q_PROPERTY(int CODCCU MEMBER CODCCU)
    Q_PROPERTY(int CODVEN MEMBER CODVEN)
    Q_PROPERTY(int CODSUP MEMBER CODSUP)
    Q_PROPERTY(QString NOMUSU MEMBER NOMUSU)
    Q_PROPERTY(QString SENUSU MEMBER SENUSU)
    Q_PROPERTY(QString HSTSRV MEMBER HSTSRV)
    Q_PROPERTY(QString DATATL MEMBER DATATL)
    Q_PROPERTY(QString HORATL MEMBER HORATL)
    Q_PROPERTY(int ACRTAB MEMBER ACRTAB)
    Q_PROPERTY(QString USASUP MEMBER USASUP)
    Q_PROPERTY(QString SITUSU MEMBER SITUSU)
    Q_PROPERTY(double DESRET MEMBER DESRET)
    Q_PROPERTY(QString VERTBL MEMBER VERTBL)
    Q_PROPERTY(QString EXPSEN MEMBER EXPSEN)
    Q_PROPERTY(QString EXPANT MEMBER EXPANT)
    Q_PROPERTY(QString SISATU MEMBER SISATU)
    Q_PROPERTY(QString GATWEB MEMBER GATWEB)
    Q_PROPERTY(QString DATAATL READ DATAATL)
public:
    static constexpr int CodigoAdmin = 99999;

    int CODUSU = 0;
    int CODEMP = 0;
    int CODCCU = 0;
    int CODVEN = 0;
    int CODSUP = 0;
    QString NOMUSU;
    QString SENUSU;
    QString HSTSRV;
    QString DATATL;
    QString HORATL;
    int ACRTAB = 0;
    QString USASUP;
    QString SITUSU;
    double DESRET = 0;
    QString VERTBL;
    QString EXPSEN;
    QString EXPANT;
    QString SISATU;
    QString GATWEB;

    // The main menu's last-synchronisation text: DD/MM/YYYY, two blanks, the time.
    QString DATAATL() const {
        // Without a date the time is left out as well, whatever HORATL holds.
        if (DATATL.isEmpty())
            return QString(QLatin1String(""));
        // Cuts by position, so DATATL must begin with year, month and day in the layout
        // YYYY-MM-DD: 2024-03-09 with the time 14:05 gives 09/03/2024, two blanks and 14:05. The
        // separators at positions 4 and 7 are skipped unread.
        return DATATL.mid(8, 2) + QLatin1Char('/') + DATATL.mid(5, 2) + QLatin1Char('/') + DATATL.left(4) +
               QStringLiteral("  ") + HORATL;
    }

    // Goes by the code alone, not by NOMUSU; a default Usuario has code 0 and is not the admin.
    bool admin() const { return CODUSU == CodigoAdmin; }
};
Q_DECLARE_METATYPE(Usuario)
