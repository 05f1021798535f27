/*
 * Shows sent and received messages and lets the user open, create or delete them. The rows stay in
 * the message controller, whose two change signals are passed on as listasChanged; the screen
 * itself holds only an index per list. inicializa sets the codes that carrega needs for its
 * queries, and selecionada turns the indexes into the message to view or delete.
 */
#include "views/Mensagens.h"

#include "controllers/MensagemController.h"
#include "controllers/UsuarioController.h"
#include "platform/Navigator.h"
#include "platform/Popups.h"

#include <QPointer>

Mensagens::Mensagens(Navigator& nav, const QVariant& dados, QObject* parent)
    : Tela(nav, dados, parent)
    , m_ctrl(controller<MensagemController>()) {
    connect(m_ctrl, &MensagemController::dataProviderEnviadaChanged, this, &Mensagens::listasChanged);
    connect(m_ctrl, &MensagemController::dataProviderRecebidaChanged, this, &Mensagens::listasChanged);
}

QVariantList Mensagens::dataProviderEnviada() const {
    return m_ctrl->dataProviderEnviadaQml();
}
QVariantList Mensagens::dataProviderRecebida() const {
    return m_ctrl->dataProviderRecebidaQml();
}

void Mensagens::setSelEnviada(int i) {
    const auto& l = m_ctrl->dataProviderEnviada();
    // An index outside the list, or no list at all, becomes -1. Clearing a selection this way
    // leaves the other list's selection alone.
    m_selEnviada = (l && i >= 0 && i < l->size()) ? i : -1;
    if (m_selEnviada >= 0)
        m_selRecebida = -1;
    emit alterado();
}

void Mensagens::setSelRecebida(int i) {
    const auto& l = m_ctrl->dataProviderRecebida();
    m_selRecebida = (l && i >= 0 && i < l->size()) ? i : -1;
    if (m_selRecebida >= 0)
        m_selEnviada = -1;
    emit alterado();
}

void Mensagens::inicializa() {
    if (const Usuario* u = controller<UsuarioController>()->usuarioAtual()) {
        m_codEmp = QString::number(u->CODEMP);
        m_codUsu = QString::number(u->CODUSU);
    }
    carrega();
}

void Mensagens::carrega() {
    protegido([&] {
        m_ctrl->getMsgEnviada(m_codEmp, m_codUsu);
        m_ctrl->getMsgRecebida(m_codEmp);
        // Old indexes could point at different messages after the reload.
        m_selEnviada = m_selRecebida = -1;
        emit alterado();
    });
}

// Bounds are checked again because a list may have changed since the selection was made.
QVariant Mensagens::selecionada() const {
    const auto& e = m_ctrl->dataProviderEnviada();
    if (e && m_selEnviada >= 0 && m_selEnviada < e->size())
        return QVariant::fromValue(e->at(m_selEnviada));
    const auto& r = m_ctrl->dataProviderRecebida();
    if (r && m_selRecebida >= 0 && m_selRecebida < r->size())
        return QVariant::fromValue(r->at(m_selRecebida));
    return {};
}

void Mensagens::btVisualizar_clickHandler() {
    // With nothing selected, an invalid QVariant is passed on.
    navegador().push(QStringLiteral("CadastroMensagens"), selecionada());
}

void Mensagens::btNovo_clickHandler() {
    navegador().push(QStringLiteral("CadastroMensagens"));
}

void Mensagens::btDeletar_clickHandler() {
    // The answer may arrive after the screen is destroyed, in which case self is null.
    QPointer<Mensagens> self(this);
    MyConfirmation::show(
        QStringLiteral("Confirma a exclusão da mensagem?"), QStringLiteral("Informação"), this, [self] {
            if (!self)
                return;
            // Read on confirmation, so the message deleted is the one selected at that moment.
            const QVariant v = self->selecionada();
            if (!v.isValid())
                return;
            const Mensagem m = qvariant_cast<Mensagem>(v);
            self->protegido(
                [&] { self->m_ctrl->deletaMsg(QString::number(m.CODEMP), QString::number(m.CODINT)); });
            self->carrega();
        });
}

void Mensagens::btVoltar_clickHandler() {
    navegador().pop();
}
