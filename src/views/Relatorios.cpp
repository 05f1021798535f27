/*
 * Maps a tapped menu entry to a screen by position: two lists run in parallel, one with the titles
 * shown and one with the screen names pushed.
 */
#include "views/Relatorios.h"

#include "platform/Navigator.h"

QStringList Relatorios::RelatoriosList() {
    return {QStringLiteral("Estoque por Clientes"),    QStringLiteral("Impressão de Pedido"),
            QStringLiteral("Média de Compra por Clientes"), QStringLiteral("Objetivos de Venda"),
            QStringLiteral("Relatório de Pendências"), QStringLiteral("Resumo de Vendas")};
}

QStringList Relatorios::telas() {
    // Entry 2, the purchase average, must stay opposite Rel_Media; reordering one list alone would
    // open the wrong screens.
    return {QStringLiteral("Rel_Estoque"), QStringLiteral("Rel_ImpPedido"),  QStringLiteral("Rel_Media"),
            QStringLiteral("Rel_Metas"),   QStringLiteral("Rel_Pendencias"), QStringLiteral("Rel_ResumoVendas")};
}

void Relatorios::RelatoriosList_changeHandler(int indice) {
    const QStringList t = telas();
    if (indice < 0 || indice >= t.size())
        return;
    navegador().push(t.at(indice));
}

void Relatorios::btVoltar_clickHandler() {
    navegador().pop();
}
