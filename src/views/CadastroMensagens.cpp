/*
 * Writes a new message or shows an existing one, in the same form. m_novo, set by inicializa(),
 * separates the two: the handlers that would change the text or the recipients, and the send
 * itself, do nothing when it is false. Recipients are gathered in m_arrayUsuarios, and m_usuDst is
 * the display text derived from it. Sending checks the recipients, title and body, then passes the
 * message and the recipients to MensagemController together.
 */
#include "views/CadastroMensagens.h"

#include "controllers/MensagemController.h"
#include "controllers/UsuarioController.h"
#include "platform/Navigator.h"
#include "platform/Popups.h"
#include "views/componentes/Cores.h"

namespace {
const QStringList camposTingidos{QStringLiteral("usuDst"), QStringLiteral("titMsg"),
                                 QStringLiteral("desMsg")};
}

CadastroMensagens::CadastroMensagens(Navigator& nav, const QVariant& dados, QObject* parent)
    : Tela(nav, dados, parent)
    , m_ctrl(controller<MensagemController>()) {
    for (const QString& c : camposTingidos)
        m_cores.insert(c, Cores::normal());
    // The users to choose from are held by the controller, so its signal is relayed to refresh the
    // picker.
    connect(m_ctrl, &MensagemController::dataProviderUsuMsgChanged, this, &CadastroMensagens::listasChanged);
}

QVariantList CadastroMensagens::usuarios() const {
    return m_ctrl->dataProviderUsuMsgQml();
}

// Keeps the order of m_arrayUsuarios, so a position picked in this list is valid for
// spinnerUsuarioRemove_clickHandler().
QVariantList CadastroMensagens::destinatarios() const {
    QVariantList l;
    for (const MensagemUsu& u : m_arrayUsuarios)
        l << QVariant::fromValue(u);
    return l;
}

// For an existing message the text is dropped and no signal is sent.
void CadastroMensagens::setTitMsg(const QString& t) {
    if (!m_novo)
        return;
    m_msgVo.TITMSG = t;
    emit alterado();
}

void CadastroMensagens::setDesMsg(const QString& t) {
    if (!m_novo)
        return;
    m_msgVo.DESMSG = t;
    emit alterado();
}

void CadastroMensagens::inicializa() {
    int codUsu = 0;
    if (const Usuario* u = controller<UsuarioController>()->usuarioAtual()) {
        m_codEmp = QString::number(u->CODEMP);
        m_codCcu = QString::number(u->CODCCU);
        m_nomUsu = u->NOMUSU;
        codUsu = u->CODUSU;
    }
    // Recipients are appended further down, so leftovers from an earlier call would otherwise
    // appear twice.
    m_arrayUsuarios.clear();
    protegido([&] {
        if (!dados().isValid()) {
            m_novo = true;
            m_msgVo = Mensagem();
            m_msgVo.CODEMP = m_codEmp.toInt();
            m_msgVo.CODINT = m_ctrl->getId(m_codEmp);
            m_msgVo.SITMSG = QStringLiteral("L");
            m_msgVo.ENVMSG = QStringLiteral("N");
            m_msgVo.USUREM = codUsu;
            m_usuRem = m_nomUsu;
        } else {
            m_novo = false;
            m_msgVo = qvariant_cast<Mensagem>(dados());
            const QString emp = QString::number(m_msgVo.CODEMP);
            const QString num = QString::number(m_msgVo.CODINT);
            // Company and number together identify the message, both for its recipients and for
            // the call after it, which runs on each opening of an existing message.
            m_ctrl->getDstMsg(emp, num);
            m_ctrl->atualizaMsgLida(emp, num);
            m_usuRem = m_msgVo.NOMUSU;
            if (const auto& d = m_ctrl->dataProviderDstMsg()) {
                for (const MensagemDst& r : *d) {
                    // Only code and name are carried over, which is what the display and the
                    // duplicate test use.
                    MensagemUsu u;
                    u.CODUSU = r.CODUSU;
                    u.NOMUSU = r.NOMUSU;
                    m_arrayUsuarios << u;
                }
                m_usuDst = MensagemController::exibirDestinatarioMsg(m_arrayUsuarios);
            } else if (m_msgVo.ENVMSG == QLatin1String("R")) {
                m_usuDst = m_nomUsu;
            }
        }
        emit alterado();
    });
}

void CadastroMensagens::atualizaDestinatarios() {
    m_usuDst = MensagemController::exibirDestinatarioMsg(m_arrayUsuarios);
    emit alterado();
}

// Opening the picker starts from the full list and clears the search text, so the empty field
// matches the rows shown.
void CadastroMensagens::calloutButtonAdd_openHandler() {
    protegido([&] {
        m_ctrl->getUsuMsg(m_codEmp, m_codCcu);
        m_searchDES = QString(QLatin1String(""));
        emit alterado();
    });
}

void CadastroMensagens::btListar_clickHandler() {
    protegido([&] {
        // A search of blanks counts as no search and lists everyone.
        if (!BaseController::trim(m_searchDES).isEmpty())
            m_ctrl->getUsuMsg(m_codEmp, m_codCcu, MensagemController::nomeComeca(m_searchDES));
        else
            m_ctrl->getUsuMsg(m_codEmp, m_codCcu);
    });
}

// Adds one user, compared by CODUSU rather than by name, so two users with the same name can both
// be chosen but the same user cannot be picked twice.
void CadastroMensagens::spinnerUsuario_clickHandler(int indice) {
    const auto& l = m_ctrl->dataProviderUsuMsg();
    if (!m_novo || !l || indice < 0 || indice >= l->size())
        return;
    const MensagemUsu& u = l->at(indice);
    for (const MensagemUsu& d : m_arrayUsuarios)
        if (d.CODUSU == u.CODUSU)
            return MyAlert::show(QStringLiteral("Usuário já selecionado!"), QStringLiteral("Erro"), this);
    MensagemUsu novo;
    novo.CODUSU = u.CODUSU;
    novo.NOMUSU = u.NOMUSU;
    m_arrayUsuarios << novo;
    atualizaDestinatarios();
}

void CadastroMensagens::btAddAll_clickHandler() {
    if (!m_novo)
        return;
    protegido([&] {
        // Loads without the name filter first; otherwise an earlier search would limit "all" to
        // its matches.
        m_ctrl->getUsuMsg(m_codEmp, m_codCcu);
        m_arrayUsuarios.clear();
        // Replaces the selection instead of appending, so users already picked are not duplicated.
        // If the controller has no list, the selection ends empty.
        if (const auto& l = m_ctrl->dataProviderUsuMsg())
            m_arrayUsuarios = *l;
        atualizaDestinatarios();
    });
}

void CadastroMensagens::spinnerUsuarioRemove_clickHandler(int indice) {
    if (!m_novo || indice < 0 || indice >= m_arrayUsuarios.size())
        return;
    // Turns the position into a user code and removes the first row with that code. The loop stops
    // there because the removal shifts the rows behind it.
    const int cod = m_arrayUsuarios.at(indice).CODUSU;
    for (qsizetype i = 0; i < m_arrayUsuarios.size(); ++i)
        if (m_arrayUsuarios.at(i).CODUSU == cod) {
            m_arrayUsuarios.removeAt(i);
            break;
        }
    atualizaDestinatarios();
}

void CadastroMensagens::btRemoveAll_clickHandler() {
    if (!m_novo)
        return;
    m_arrayUsuarios.clear();
    m_usuDst = QString(QLatin1String(""));
    emit alterado();
}

// Tints and reports the missing parts together; blanks alone do not count as a title or body.
void CadastroMensagens::btEnviar_clickHandler() {
    if (!m_novo)
        return;
    for (const QString& c : camposTingidos)
        m_cores.insert(c, Cores::normal());
    QString msg;
    if (m_arrayUsuarios.isEmpty()) {
        msg += QStringLiteral("Informe o destinatário.\n");
        m_cores.insert(QStringLiteral("usuDst"), Cores::erro());
    }
    if (BaseController::trim(m_msgVo.TITMSG).isEmpty()) {
        msg += QStringLiteral("Informe o título.\n");
        m_cores.insert(QStringLiteral("titMsg"), Cores::erro());
    }
    if (BaseController::trim(m_msgVo.DESMSG).isEmpty()) {
        msg += QStringLiteral("Informe o corpo da mensagem.\n");
        m_cores.insert(QStringLiteral("desMsg"), Cores::erro());
    }
    emit alterado();
    if (!msg.isEmpty())
        return MyAlert::show(msg, QStringLiteral("Erro"), this, false);
    // The success alert and the pop follow the send, so if it throws the form stays open with the
    // text and recipients intact.
    protegido([&] {
        m_ctrl->enviarMensagem(m_msgVo, m_arrayUsuarios);
        MyAlert::show(QStringLiteral("Mensagem enviada com sucesso!"), QStringLiteral("Informação"), this);
        navegador().pop();
    });
}

// Leaves without asking a controller for a list, so no protegido() is used here.
void CadastroMensagens::btVoltar_clickHandler() {
    navegador().pop();
}

void CadastroMensagens::btHome_clickHandler() {
    navegador().push(QStringLiteral("MenuPrincipal"));
}
