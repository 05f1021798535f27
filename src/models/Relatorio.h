#pragma once
// The generic report row: every field is text; a NULL column leaves its field absent (a null
// text). QUEBRA is the group heading, its lines separated by the marker "<br>"; the totals are
// repeated on every row of a result. GRUPO, when a report gives it, is the key of the record a
// row belongs to (an order): records that happen to share a heading still form groups of their own.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct Relatorio {
    Q_GADGET
    QML_VALUE_TYPE(relatorio)
    Q_PROPERTY(QString CAMPO1 MEMBER CAMPO1)
    Q_PROPERTY(QString CAMPO2 MEMBER CAMPO2)
    Q_PROPERTY(QString CAMPO3 MEMBER CAMPO3)
    Q_PROPERTY(QString CAMPO4 MEMBER CAMPO4)
    Q_PROPERTY(QString CAMPO5 MEMBER CAMPO5)
    Q_PROPERTY(QString CAMPO6 MEMBER CAMPO6)
    Q_PROPERTY(QString CAMPO7 MEMBER CAMPO7)
    Q_PROPERTY(QString CAMPO8 MEMBER CAMPO8)
    Q_PROPERTY(QString CAMPO9 MEMBER CAMPO9)
    Q_PROPERTY(QString CAMPO10 MEMBER CAMPO10)
    Q_PROPERTY(QString CAMPO11 MEMBER CAMPO11)
    Q_PROPERTY(QString CAMPO12 MEMBER CAMPO12)
    Q_PROPERTY(QString CAMPO13 MEMBER CAMPO13)
    Q_PROPERTY(QString CAMPO14 MEMBER CAMPO14)
    Q_PROPERTY(QString CAMPO15 MEMBER CAMPO15)
    Q_PROPERTY(QString QUEBRA MEMBER QUEBRA)
    Q_PROPERTY(QString TOTAL1 MEMBER TOTAL1)
    Q_PROPERTY(QString TOTAL2 MEMBER TOTAL2)
    Q_PROPERTY(QString TOTAL3 MEMBER TOTAL3)
    Q_PROPERTY(QString ORDEM MEMBER ORDEM)
    Q_PROPERTY(QString GRUPO MEMBER GRUPO)
public:
    QString CAMPO1, CAMPO2, CAMPO3, CAMPO4, CAMPO5, CAMPO6, CAMPO7, CAMPO8, CAMPO9, CAMPO10, CAMPO11, CAMPO12,
        CAMPO13, CAMPO14, CAMPO15;
    QString QUEBRA;
    QString TOTAL1, TOTAL2, TOTAL3;
    QString ORDEM;
    QString GRUPO;

    // An absent value equals only another absent value.
    static bool mesmoTexto(const QString& a, const QString& b) { return a.isNull() == b.isNull() && a == b; }
    // Whether two consecutive rows stand in one group: the same heading and the same record key.
    bool mesmoGrupo(const Relatorio& outra) const {
        return mesmoTexto(QUEBRA, outra.QUEBRA) && mesmoTexto(GRUPO, outra.GRUPO);
    }

    // CAMPO1 .. CAMPO15 by number (1-based); a null text outside that range.
    QString campo(int n) const {
        switch (n) {
        case 1: return CAMPO1;
        case 2: return CAMPO2;
        case 3: return CAMPO3;
        case 4: return CAMPO4;
        case 5: return CAMPO5;
        case 6: return CAMPO6;
        case 7: return CAMPO7;
        case 8: return CAMPO8;
        case 9: return CAMPO9;
        case 10: return CAMPO10;
        case 11: return CAMPO11;
        case 12: return CAMPO12;
        case 13: return CAMPO13;
        case 14: return CAMPO14;
        case 15: return CAMPO15;
        default: return QString();
        }
    }
    QString total(int n) const {
        return n == 1 ? TOTAL1 : n == 2 ? TOTAL2 : n == 3 ? TOTAL3 : QString();
    }
};
Q_DECLARE_METATYPE(Relatorio)
