/*
 * Keeps the chosen period as its label text and derives the spinner position from it, so the two
 * cannot disagree. The overrides plug into the base class's search.
 */
#pragma once
// The average purchase per product of the chosen customer over one of three periods, and its PDF.
#include "views/TelaRelatorioCliente.h"

#include <QStringList>

class Rel_Media : public TelaRelatorioCliente {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString tipMed READ tipMed NOTIFY alterado)
    Q_PROPERTY(QStringList TipoList READ TipoList CONSTANT)
    Q_PROPERTY(int indiceMedia READ indiceMedia NOTIFY alterado)
public:
    using TelaRelatorioCliente::TelaRelatorioCliente;

    Q_INVOKABLE void spinnerMedia_clickHandler(int indice);

    QString tipMed() const { return m_tipMed; }
    static QStringList TipoList();
    // Gives -1 when m_tipMed matches no entry, so the spinner has no position to mark.
    int indiceMedia() const { return int(TipoList().indexOf(m_tipMed)); }
    bool temPdf() const override { return true; }
    QString nomePadrao() const override;

protected:
    QString valida() override;
    void consulta() override;
    ArgumentosHtml formato() const override;
    QByteArray pdf(const QList<Relatorio>& linhas) const override;

private:
    // Empty until spinnerMedia_clickHandler() accepts an index; valida() refuses the search while
    // it is empty.
    QString m_tipMed;
};
