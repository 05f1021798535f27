/*
 * Fills a dashboard of goal figures, four pies and a commission chart in a single pass.
 * inicializa() runs the controller's queries one after another, copies their results into members
 * as finished labels and values, and emits one signal at the end. The QML therefore reads the
 * copies and not the controller.
 */
#include "views/Rel_Metas.h"

#include "controllers/RelatorioController.h"
#include "controllers/UsuarioController.h"
#include "platform/Formato.h"
#include "platform/Navigator.h"

#include <QVariantMap>

namespace {
// A value of -50 keeps its own amount in the label but is drawn as 0. NaN is drawn as 0 too, since
// it is not greater than 0.
QVariantMap fatia(const QString& rotulo, double valor) {
    // A pie cannot draw a negative slice: it shows as empty, the label tells the truth.
    return {{QStringLiteral("rotulo"), rotulo + Formato::moeda(valor)},
            {QStringLiteral("valor"), valor > 0 ? valor : 0.0}};
}

// The member pointer picks which Meta field gives the slice size, so one function serves all four
// pies. A null list gives an empty pie.
QVariantList pizza(const RelatorioController::ListaMetas& l, double Meta::*campo) {
    QVariantList v;
    if (l)
        for (const Meta& m : *l)
            v << fatia(m.LSTTIP, m.*campo);
    return v;
}
} // namespace

Rel_Metas::Rel_Metas(Navigator& nav, const QVariant& dados, QObject* parent)
    : Tela(nav, dados, parent)
    , m_ctrl(controller<RelatorioController>()) {}

QString Rel_Metas::inteiro(double valor) {
    return Formato::moeda(m_ctrl->getValorArredondado(valor, QStringLiteral("0")));
}

void Rel_Metas::inicializa() {
    protegido([&] {
        // Without a current user both codes become 0 and the queries still run.
        const Usuario* u = controller<UsuarioController>()->usuarioAtual();
        const QString emp = QString::number(u ? u->CODEMP : 0);
        const QString ven = QString::number(u ? u->CODVEN : 0);
        m_ctrl->getAll(emp, ven);
        // Only the first row feeds the figures. Without a list the labels keep their earlier text.
        if (const auto& l = m_ctrl->dataProvider()) {
            const Meta& m = l->first();
            m_lbDif = m.DESDIF;
            m_lbMetDif = inteiro(m.METDIF);
            m_lbGerDif = inteiro(m.GERDIF);
            m_lbMetVen = inteiro(m.METVEN);
            m_lbGerVen = inteiro(m.GERVEN);
            m_lbGeral = QStringLiteral("Mês ") + m.MESMET;
        }
        // The rounding above runs on the same controller: the commission comes after it.
        m_ctrl->getMensal(emp, ven);
        m_ctrl->getDiferenciado(emp, ven);
        m_ctrl->getDezena(emp, ven);
        m_ctrl->getEquipe(emp, ven);
        m_ctrl->getComissao(emp, ven);
        m_mensal = pizza(m_ctrl->dataProviderMensal(), &Meta::METVEN);
        m_dif = pizza(m_ctrl->dataProviderDif(), &Meta::METDIF);
        m_dez = pizza(m_ctrl->dataProviderDez(), &Meta::GERDEZ);
        m_equipe = pizza(m_ctrl->dataProviderEquipe(), &Meta::METEQP);
        // This list is appended to, so it must be emptied first; the pies above are replaced
        // whole. Commission values bypass fatia(), so a negative one is passed on unchanged.
        m_comissao.clear();
        if (const auto& g = m_ctrl->dataProviderGenerico())
            for (const Generico& c : *g)
                m_comissao << QVariantMap{{QStringLiteral("rotulo"), c.DATA}, {QStringLiteral("valor"), c.VALOR}};
        emit alterado();
    });
}

void Rel_Metas::btVoltar_clickHandler() {
    navegador().pop();
}

void Rel_Metas::btHome_clickHandler() {
    navegador().push(QStringLiteral("MenuPrincipal"));
}
