#pragma once
// The four-function calculator of the item screen's action bar: display, tape, digit, point,
// operator, result, clear-all and clear-entry keys. Nothing it computes reaches the order or
// the database; it only asks the database engine to round its results to 10 places.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class BaseController;

class Calculadora : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString lbExibe READ lbExibe NOTIFY alterado)
    Q_PROPERTY(QString lbCalculo READ lbCalculo NOTIFY alterado)
public:
    explicit Calculadora(BaseController* arredonda, QObject* parent = nullptr)
        : QObject(parent)
        , m_arredonda(arredonda) {}

    Q_INVOKABLE void digito(int d); // bt0 .. bt9
    Q_INVOKABLE void btDecimal_clickHandler();
    Q_INVOKABLE void operador(const QString& op); // btAdc, btSub, btMul, btDiv
    Q_INVOKABLE void btRes_clickHandler();
    Q_INVOKABLE void btZera_clickHandler();
    Q_INVOKABLE void btApaga_clickHandler();

    QString lbExibe() const { return m_exibe; }
    QString lbCalculo() const { return m_calculo; }
    double totalCalculadora() const { return m_total; }

signals:
    void alterado();

private:
    void aplica(const QString& op);
    void falhou();

    BaseController* m_arredonda;
    QString m_exibe;
    QString m_calculo;
    double m_total = 0;
    QString m_lastOperator;
    bool m_controleOperador = false;
};
