#pragma once
// The monthly sales summary of the salesperson for a month typed as MM/YYYY.
#include "views/TelaRelatorio.h"

class Rel_ResumoVendas : public TelaRelatorio {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString periodo READ periodo WRITE setPeriodo NOTIFY alterado)
public:
    using TelaRelatorio::TelaRelatorio;

    QString periodo() const { return m_periodo; }
    void setPeriodo(const QString& t) {
        m_periodo = t;
        emit alterado();
    }

protected:
    void defaults() override;
    QString valida() override;
    void consulta() override;
    ArgumentosHtml formato() const override;

private:
    QString m_periodo;
};
