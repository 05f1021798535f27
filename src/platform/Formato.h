#pragma once
// Number, money and date texts as a person reads them, in Brazilian Portuguese (QLocale("pt_BR")):
// "R$ 1.234,50", "1.234,567", "2,5", on every screen, list row, report and printout. Also the
// reading of typed numbers (a comma or a point is the decimal separator) and typed day/month/year
// dates, which refuses what is not a number or not a real date. The texts sent to the server and
// the stored values never go through here.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class Formato : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit Formato(QObject* parent = nullptr)
        : QObject(parent) {}

    // Money with the currency sign and two decimals; NaN counts as 0.
    Q_INVOKABLE static QString moeda(double valor);
    // A price: money with two decimals, or three when the third is not zero (R$ 11,313).
    Q_INVOKABLE static QString preco(double valor);
    // A price without the currency sign, for a column whose heading names it: grouping and two
    // decimals, or three when the third is not zero (1.234,50, 11,313).
    Q_INVOKABLE static QString valor(double valor);
    // A number with grouping and exactly `casas` decimals.
    Q_INVOKABLE static QString numero(double valor, int casas = 2);
    // The shortest decimal form with a decimal comma and no grouping (12, 2,5, 0,125): the text
    // of an entry field, which reads it back as typed.
    Q_INVOKABLE static QString decimal(double valor);
    // A quantity or a percentage as read: grouping, up to three decimals and none when whole
    // (110, 1.234,5, 0,125).
    Q_INVOKABLE static QString quantidade(double valor);

    // Plain number text with a decimal point and no trailing zeros (9.5, 12, 0.001); NaN counts as 0.
    Q_INVOKABLE static QString simples(double valor);
    // The largest magnitude a typed number may have: beyond it no quantity, price or percentage
    // of this system means anything, and the engine would keep it only approximately.
    static constexpr double MaximoDigitado = 1e9;

    // The leading number of a text, a comma or a point as decimal separator, up to the first
    // character that cannot continue it ("12,5" and "12.5" are 12.5, "1.2.3" is 1.2); 0 when the
    // text does not begin with one.
    static double numeroInicial(const QString& texto);
    // The leading number of a text being typed, as numeroInicial; nothing when it is not below
    // MaximoDigitado, so that the field refuses it.
    static std::optional<double> numeroDigitado(const QString& texto);

    // A typed quantity: "2,5" and "2.5" are 2.5, blanks around are ignored and the empty text is 0;
    // anything that is not a whole decimal number, or is not below MaximoDigitado, gives nothing.
    static std::optional<double> leDecimal(const QString& texto);

    // A typed day/month/year date (DD/MM/YYYY) that names a real day.
    static bool dataValida(const QString& texto);
    // DD/MM/YYYY to YYYY-MM-DD, by position, as the records' date writes do.
    static QString dataIso(const QString& texto);
    // The refusal of a typed date that is not a real day, naming its field.
    static QString mensagemDataInvalida(const QString& campo);
};
