/*
 * Keeps the month's figures as plain members, each exposed to QML under its own name, with no
 * derived property. Several amounts come in pairs, such as METVEN with GERVEN or METDIF with
 * GERDIF, while GERNOV and GERDEZ have no MET partner.
 */
#pragma once
// One month's goal row of F500RSV (what the salesperson was asked to sell and what was
// achieved) plus the slice label that the chart queries set. A NULL amount reads as 0.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct Meta {
    Q_GADGET
    QML_VALUE_TYPE(meta)
    Q_PROPERTY(int CODEMP MEMBER CODEMP)
    Q_PROPERTY(int CODCCU MEMBER CODCCU)
    Q_PROPERTY(int CODVEN MEMBER CODVEN)
    Q_PROPERTY(QString NOMVEN MEMBER NOMVEN)
    Q_PROPERTY(int CODSUP MEMBER CODSUP)
    Q_PROPERTY(QString NOMSUP MEMBER NOMSUP)
    Q_PROPERTY(QString MESMET MEMBER MESMET)
    Q_PROPERTY(double METVEN MEMBER METVEN)
    Q_PROPERTY(double GERVEN MEMBER GERVEN)
    Q_PROPERTY(double METCLI MEMBER METCLI)
    Q_PROPERTY(double GERCLI MEMBER GERCLI)
    Q_PROPERTY(double METPRO MEMBER METPRO)
    Q_PROPERTY(double GERPRO MEMBER GERPRO)
    Q_PROPERTY(double GERNOV MEMBER GERNOV)
    Q_PROPERTY(double FLXDSP MEMBER FLXDSP)
    Q_PROPERTY(double FLXGER MEMBER FLXGER)
    Q_PROPERTY(double SUBVEN MEMBER SUBVEN)
    Q_PROPERTY(double SUBCLI MEMBER SUBCLI)
    Q_PROPERTY(double GERDEZ MEMBER GERDEZ)
    Q_PROPERTY(double GEREQP MEMBER GEREQP)
    Q_PROPERTY(double METEQP MEMBER METEQP)
    Q_PROPERTY(double VLRCOS MEMBER VLRCOS)
    Q_PROPERTY(QString DESDIF MEMBER DESDIF)
    Q_PROPERTY(double GERDIF MEMBER GERDIF)
    Q_PROPERTY(double METDIF MEMBER METDIF)
    Q_PROPERTY(QString LSTTIP MEMBER LSTTIP)
public:
    int CODEMP = 0;
    int CODCCU = 0;
    int CODVEN = 0;
    QString NOMVEN;
    int CODSUP = 0;
    QString NOMSUP;
    QString MESMET;
    // The 0 initialisers are what carries out the NULL rule: Registro::atribui returns on a NULL
    // column without writing, so the starting value stays. A MET amount can therefore be 0, and
    // code that divides by one has to test for that first.
    double METVEN = 0;
    double GERVEN = 0;
    double METCLI = 0;
    double GERCLI = 0;
    double METPRO = 0;
    double GERPRO = 0;
    double GERNOV = 0;
    double FLXDSP = 0;
    double FLXGER = 0;
    double SUBVEN = 0;
    double SUBCLI = 0;
    double GERDEZ = 0;
    double GEREQP = 0;
    double METEQP = 0;
    double VLRCOS = 0;
    QString DESDIF;
    double GERDIF = 0;
    double METDIF = 0;
    QString LSTTIP;
};
Q_DECLARE_METATYPE(Meta)
