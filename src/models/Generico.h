#pragma once
// The one-value row: a date, a number and a text, used for single values and short lists
// (export statements, count dates, last prices, due reminders, pickers).
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <limits>

struct Generico {
    Q_GADGET
    QML_VALUE_TYPE(generico)
    Q_PROPERTY(QString DATA MEMBER DATA)
    Q_PROPERTY(double VALOR MEMBER VALOR)
    Q_PROPERTY(QString TEXTO MEMBER TEXTO)
    Q_PROPERTY(QString DATAFORMATADA READ DATAFORMATADA)
public:
    QString DATA;
    double VALOR = std::numeric_limits<double>::quiet_NaN();
    QString TEXTO;

    // DATA as day/month/year; anything after the tenth character is ignored.
    QString DATAFORMATADA() const { return formataData(DATA); }

    static QString formataData(const QString& data) {
        if (data.isEmpty())
            return QString();
        return data.mid(8, 2) + QLatin1Char('/') + data.mid(5, 2) + QLatin1Char('/') + data.left(4);
    }
};
Q_DECLARE_METATYPE(Generico)
