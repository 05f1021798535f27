#pragma once
// The order printout: the items of the orders with the typed number, and their PDF.
#include "views/TelaRelatorio.h"

class Rel_ImpPedido : public TelaRelatorio {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString codigo READ codigo WRITE setCodigo NOTIFY alterado)
public:
    using TelaRelatorio::TelaRelatorio;

    QString codigo() const { return m_codigo; }
    void setCodigo(const QString& t) {
        m_codigo = t;
        emit alterado();
    }
    bool temPdf() const override { return true; }
    // Named after the number of the order shown, digits only, whatever the field holds now.
    QString nomePadrao() const override;

protected:
    QString valida() override;
    void consulta() override;
    void encontrou() override { m_pesquisado = m_codigo; }
    QString naoEncontrado() const override { return QStringLiteral("Pedido não encontrado."); }
    ArgumentosHtml formato() const override;
    QByteArray pdf(const QList<Relatorio>& linhas) const override;

private:
    QString m_codigo;
    QString m_pesquisado;
};
