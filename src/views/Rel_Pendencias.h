/*
 * Holds the three inputs of the pending-items search, two dates and a stock switch, and lets the
 * page bind to them both ways. Each setter stores the value as given and announces it; checking
 * waits until valida() runs at the search.
 */
#pragma once
// The pending items of the company between two typed dates, optionally only products in stock.
#include "views/TelaRelatorio.h"

class Rel_Pendencias : public TelaRelatorio {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString datIni READ datIni WRITE setDatIni NOTIFY alterado)
    Q_PROPERTY(QString datFim READ datFim WRITE setDatFim NOTIFY alterado)
    Q_PROPERTY(bool ckEstoque READ ckEstoque WRITE setCkEstoque NOTIFY alterado)
public:
    using TelaRelatorio::TelaRelatorio;

    QString datIni() const { return m_datIni; }
    QString datFim() const { return m_datFim; }
    bool ckEstoque() const { return m_ckEstoque; }
    void setDatIni(const QString& t) {
        m_datIni = t;
        emit alterado();
    }
    void setDatFim(const QString& t) {
        m_datFim = t;
        emit alterado();
    }
    void setCkEstoque(bool v) {
        m_ckEstoque = v;
        emit alterado();
    }

protected:
    void defaults() override;
    QString valida() override;
    void consulta() override;
    ArgumentosHtml formato() const override;

private:
    // Kept as display text, in the form that defaults() gets from Generico::formataData().
    QString m_datIni, m_datFim;
    bool m_ckEstoque = false;
};
