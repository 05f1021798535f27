#pragma once
// One event of the agenda (F510AGE) with the two columns of the list query. Plain record:
// nothing observes its fields.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct Agenda {
    Q_GADGET
    QML_VALUE_TYPE(agenda)
    Q_PROPERTY(int CODEVE MEMBER CODEVE)
    Q_PROPERTY(int CODVEN MEMBER CODVEN)
    Q_PROPERTY(int CODEMP MEMBER CODEMP)
    Q_PROPERTY(int CODCCU MEMBER CODCCU)
    Q_PROPERTY(QString DATEVE MEMBER DATEVE)
    Q_PROPERTY(QString HOREVE MEMBER HOREVE)
    Q_PROPERTY(QString TITEVE MEMBER TITEVE)
    Q_PROPERTY(QString DESEVE MEMBER DESEVE)
    Q_PROPERTY(QString CHKLEM MEMBER CHKLEM)
    Q_PROPERTY(QString HORLEM MEMBER HORLEM)
    Q_PROPERTY(QString LSTDAT MEMBER LSTDAT)
    Q_PROPERTY(int NUMREG MEMBER NUMREG)
    Q_PROPERTY(QString DATAEVE READ DATAEVE WRITE setDATAEVE)
    Q_PROPERTY(QString HORA READ HORA)
    Q_PROPERTY(QString IMGLEM READ IMGLEM)
public:
    int CODEVE = 0;
    int CODVEN = 0;
    int CODEMP = 0;
    int CODCCU = 0;
    QString DATEVE;
    QString HOREVE;
    QString TITEVE;
    QString DESEVE;
    QString CHKLEM;
    QString HORLEM;
    QString LSTDAT;
    int NUMREG = 0;

    // DATEVE as DD/MM/YYYY, and back by position (the form checks the text, not this).
    QString DATAEVE() const {
        if (DATEVE.isEmpty())
            return QString(QLatin1String(""));
        return DATEVE.mid(8, 2) + QLatin1Char('/') + DATEVE.mid(5, 2) + QLatin1Char('/') + DATEVE.left(4);
    }
    void setDATAEVE(const QString& ddmmaaaa) {
        DATEVE = ddmmaaaa.mid(6, 4) + QLatin1Char('-') + ddmmaaaa.mid(3, 2) + QLatin1Char('-') +
                 ddmmaaaa.mid(0, 2);
    }

    // The label of the reminder offset; "" for anything but the four offsets the form offers.
    QString HORA() const { return rotuloDe(HORLEM); }
    QString IMGLEM() const {
        return CHKLEM == QLatin1String("S") ? QStringLiteral("assets/icons/alerta.png")
                                            : QString(QLatin1String(""));
    }

    // The four reminder offsets: label shown, date modifier stored.
    static const QList<std::pair<QString, QString>>& lembretes() {
        static const QList<std::pair<QString, QString>> l = {
            {QStringLiteral("30 minutos"), QStringLiteral("+30 minutes")},
            {QStringLiteral("1 hora"), QStringLiteral("+1 hours")},
            {QStringLiteral("2 horas"), QStringLiteral("+2 hours")},
            {QStringLiteral("3 horas"), QStringLiteral("+3 hours")},
        };
        return l;
    }
    static QString rotuloDe(const QString& modificador) {
        for (const auto& [rotulo, mod] : lembretes())
            if (mod == modificador)
                return rotulo;
        return QString(QLatin1String(""));
    }
    static QString modificadorDe(const QString& rotulo) {
        for (const auto& [r, modificador] : lembretes())
            if (r == rotulo)
                return modificador;
        return QString(QLatin1String(""));
    }
};
Q_DECLARE_METATYPE(Agenda)
