/*
 * Shows the count dates of one customer and sends a chosen or new date on to the count screen. The
 * opening data must be valid; without it the list reads as empty and the handlers that act on a
 * count return at once. Picking a row copies its date into the reference m_ref, which opening and
 * deletion then use along with the customer code. Each load reads the dates again through the
 * store and drops the selection.
 */
#include "views/EstoqueDatas.h"

#include "controllers/EstoqueController.h"
#include "platform/Navigator.h"
#include "platform/Popups.h"

#include <QPointer>

EstoqueDatas::EstoqueDatas(Navigator& nav, const QVariant& dados, QObject* parent)
    : Tela(nav, dados, parent)
    , m_ctrl(controller<EstoqueController>()) {
    connect(m_ctrl, &EstoqueController::dataProviderGenericoChanged, this,
            &EstoqueDatas::dataProviderChanged);
}

QVariantList EstoqueDatas::dataProvider() const {
    // Until a customer is set, the store's list is withheld, whatever it holds.
    return m_temCliente ? m_ctrl->dataProviderGenericoQml() : QVariantList();
}

void EstoqueDatas::inicializa() {
    if (!dados().isValid())
        return;
    m_temCliente = true;
    m_cliente = qvariant_cast<Cliente>(dados());
    m_titulo = QStringLiteral("Estoque do cliente nº ") + QString::number(m_cliente.CODCLI) +
               QStringLiteral(" - ") + m_cliente.FANCLI;
    m_ref.VALOR = m_cliente.CODCLI;
    carregaDatas();
    emit alterado();
}

void EstoqueDatas::carregaDatas() {
    protegido([&] {
        m_ctrl->getDatasEstoque(m_cliente.CODCLI);
        // The old index counted in the former list and could point at another date in the new one.
        m_selecionado = -1;
        emit dataProviderChanged();
        emit alterado();
    });
}

void EstoqueDatas::lstDatas_clickHandler(int indice) {
    const auto& l = m_ctrl->dataProviderGenerico();
    // An index outside the current list changes neither the selection nor the reference.
    if (!m_temCliente || !l || indice < 0 || indice >= l->size())
        return;
    m_selecionado = indice;
    m_ref.DATA = l->at(indice).DATA;
    emit alterado();
}

void EstoqueDatas::btVisualizar0_clickHandler() {
    if (!m_temCliente || m_ref.DATA.isEmpty())
        return;
    navegador().push(QStringLiteral("EstoqueCliente"), QVariant::fromValue(m_ref));
}

void EstoqueDatas::btNovo_clickHandler() {
    if (!m_temCliente)
        return;
    protegido([&] {
        // Today from the shared base services, so the dates shown here stay as they are.
        m_ref.DATA = controller<BaseController>()->getData();
        navegador().push(QStringLiteral("EstoqueCliente"), QVariant::fromValue(m_ref));
    });
}

void EstoqueDatas::btDeletar_clickHandler() {
    if (!m_temCliente || m_selecionado < 0)
        return;
    QPointer<EstoqueDatas> self(this);
    // The answer comes later, so the date to delete is fixed now in a copy, and the QPointer reads
    // null if the screen is gone by then.
    const Generico ref = m_ref;
    MyConfirmation::show(QStringLiteral("Confirma a exclusão?"), QStringLiteral("Confirmação"), this,
                         [self, ref] {
                             if (!self)
                                 return;
                             self->protegido([&] { self->m_ctrl->deletarAllEstoque(ref.VALOR, ref.DATA); });
                             self->carregaDatas();
                         });
}

void EstoqueDatas::btVoltar_clickHandler() {
    navegador().pop();
}

void EstoqueDatas::btHome_clickHandler() {
    navegador().push(QStringLiteral("MenuPrincipal"));
}
