/*
 * Runs the login screen's steps from schema check to main menu. inicializa() must finish before
 * mostra() does any work, with m_bancoLido carrying that result between them. btOk_clickHandler()
 * then queries through the shared UsuarioController twice, first for real users and then for the
 * typed pair, and ends in the synchronisation, an error message, the password change or the menu.
 */
#include "views/Login.h"

#include "controllers/UsuarioController.h"
#include "platform/Navigator.h"
#include "platform/Popups.h"
#include "views/AlterarSenha.h"
#include "views/AtualizaDadosPHP2.h"

#include <QPointer>

namespace {
const QString kSincronizacao = QStringLiteral("AtualizaDadosPHP2");
}

Login::Login(Navigator& nav, const QVariant& dados, QObject* parent)
    : Tela(nav, dados, parent) {}

Login::~Login() = default;

void Login::inicializa() {
    m_bancoLido = false;
    m_base = std::make_unique<BaseController>();
    m_base->createDB();
    m_base->atualizaDB();
    // Reached only when both calls above return; if one throws, the flag stays false and mostra()
    // leaves the user rows unread.
    m_bancoLido = true;
    defineUsuarioVo(Usuario());
}

void Login::mostra() {
    // A file that could not be checked has been reported already; once is enough.
    if (!m_bancoLido)
        return;
    auto* uc = controller<UsuarioController>();
    uc->getUsuario();
    if (const Usuario* u = uc->usuarioAtual()) {
        defineUsuarioVo(*u);
        setNomUsu(u->NOMUSU);
    }
}

void Login::setNomUsu(const QString& s) {
    // A null and an empty QString compare equal in Qt, so the isNull() test lets a change between
    // the two through. An unchanged value emits nothing.
    if (s == m_nomUsu && s.isNull() == m_nomUsu.isNull())
        return;
    m_nomUsu = s;
    emit camposChanged();
}

void Login::setSenUsu(const QString& s) {
    if (s == m_senUsu && s.isNull() == m_senUsu.isNull())
        return;
    m_senUsu = s;
    emit camposChanged();
}

void Login::defineFoco(const QString& campo) {
    // No equality test here: a second failure on the same field has to signal again to bring the
    // focus back.
    m_foco = campo;
    emit focoChanged();
}

void Login::defineUsuarioVo(const Usuario& u) {
    m_usuarioVo = u;
    emit usuarioVoChanged();
}

void Login::abreSincronizacao() {
    // The run brings the first user and Login stays below: its name field then shows the name
    // that was typed in the pop-up.
    if (!Navigator::registradas().contains(kSincronizacao))
        return;
    // The pop-up's callback may run after this screen is gone; the QPointer is then null and the
    // callback does nothing.
    QPointer<Login> self(this);
    AtualizaDadosPHP2::show(popups(), [self] {
        if (!self)
            return;
        if (const Usuario* u = self->controller<UsuarioController>()->usuarioAtual())
            self->setNomUsu(u->NOMUSU);
    });
}

void Login::btOk_clickHandler() {
    protegido([&] {
        auto* uc = controller<UsuarioController>();
        // Comes before the field checks, so a device without a real user gets the synchronisation
        // even when both fields are blank.
        uc->getUsuario(UsuarioController::somenteReais());
        if (!uc->dataProvider()) {
            abreSincronizacao();
            return;
        }
        if (m_nomUsu.isEmpty()) {
            MyAlert::show(QStringLiteral("Informe o usuário"), QStringLiteral("Erro"), this);
            defineFoco(QStringLiteral("nomUsu"));
            return;
        }
        if (m_senUsu.isEmpty()) {
            MyAlert::show(QStringLiteral("Informe a senha"), QStringLiteral("Erro"), this);
            defineFoco(QStringLiteral("senUsu"));
            return;
        }
        // Exact name, case and blanks included; ADMIN takes part like any row.
        uc->getUsuario(UsuarioController::porNomeESenha(m_nomUsu, UsuarioController::criptografar(m_senUsu)));
        const Usuario* u = uc->usuarioAtual();
        if (!u) {
            MyAlert::show(QStringLiteral("Usuário ou Senha inválido"), QStringLiteral("Erro"), this);
            return;
        }
        defineUsuarioVo(*u);
        if (m_usuarioVo.EXPSEN == QLatin1String("S")) {
            QPointer<Login> self(this);
            AlterarSenha::show(popups(), [self] {
                if (self)
                    self->senhaAlterada();
            });
            // The menu is not pushed on this path. senhaAlterada() refills the password field, and
            // the user confirms with OK again.
            return;
        }
        navegador().push(QStringLiteral("MenuPrincipal"));
    });
}

void Login::senhaAlterada() {
    auto* uc = controller<UsuarioController>();
    // Without a current row an empty Usuario replaces the old one, so no stale user stays on the
    // screen.
    defineUsuarioVo(uc->usuarioAtual() ? *uc->usuarioAtual() : Usuario());
    // The stored form scrambled again is the new password in plain form.
    setSenUsu(UsuarioController::criptografar(m_usuarioVo.SENUSU));
}

void Login::btCancela_clickHandler() {
    setNomUsu(QString(QLatin1String("")));
    setSenUsu(QString(QLatin1String("")));
    defineFoco(QStringLiteral("nomUsu"));
}
