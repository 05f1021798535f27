/*
 * Holds the customer choice of a report screen. A search fills the controller's list, a tap copies
 * one row out of it, and the check reads the code taken from that row. Because the row is a copy,
 * a new search clears only the highlighted position and the chosen customer stays.
 */
#include "views/TelaRelatorioCliente.h"

#include "controllers/ClienteController.h"

TelaRelatorioCliente::TelaRelatorioCliente(Navigator& nav, const QVariant& dados, QObject* parent)
    : TelaRelatorio(nav, dados, parent)
    , m_clienteController(controller<ClienteController>()) {
    connect(m_clienteController, &ClienteController::dataProviderChanged, this, &TelaRelatorioCliente::clientesChanged);
}

QVariantList TelaRelatorioCliente::clientes() const {
    return m_clienteController->dataProviderQml();
}

void TelaRelatorioCliente::lista() {
    protegido([&] {
        m_clienteController->getAll(0, usuarioVo().CODEMP, ClienteController::filtroBusca(m_searchCPF, m_searchDES));
        m_indiceCliente = -1; // nothing picked until a row is tapped
        emit alterado();
    });
}

void TelaRelatorioCliente::calloutbuttonCliente_openHandler() {
    // Nothing chosen yet (a device customer has code 0 too): list at once.
    if (m_clienteVo.CODCLI == 0 || m_clienteVo.LSTCLI2.isNull())
        lista();
}

void TelaRelatorioCliente::btListar_clickHandler() {
    lista();
}

void TelaRelatorioCliente::spinnerCliente_clickHandler(int indice) {
    const auto& l = m_clienteController->dataProvider();
    // A tap can name a position that the list, null or reloaded since, does not have; it then
    // leaves the former choice.
    if (!l || indice < 0 || indice >= l->size())
        return;
    m_clienteVo = l->at(indice);
    m_codCli = m_clienteVo.LSTCLI;
    m_indiceCliente = indice;
    emit alterado();
}

QString TelaRelatorioCliente::validaCliente() const {
    return m_codCli.isEmpty() ? QStringLiteral("Informe o cliente.") : QString();
}
