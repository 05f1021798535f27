#pragma once
// The stock counts at the chosen customer with the purchases between counts, and their PDF.
#include "views/TelaRelatorioCliente.h"

class Rel_Estoque : public TelaRelatorioCliente {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using TelaRelatorioCliente::TelaRelatorioCliente;

    bool temPdf() const override { return true; }
    QString nomePadrao() const override;

protected:
    QString valida() override { return validaCliente(); }
    void consulta() override;
    ArgumentosHtml formato() const override;
    QByteArray pdf(const QList<Relatorio>& linhas) const override;
};
