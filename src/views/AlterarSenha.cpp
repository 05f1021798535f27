/*
 * Checks a new password and its confirmation and stores it for the current user. btOk_clickHandler
 * stops at the first refusal; after a successful save it runs the completion and then closes the
 * pop-up.
 */
#include "views/AlterarSenha.h"

#include "controllers/UsuarioController.h"
#include "platform/Popups.h"

AlterarSenha* AlterarSenha::show(Popups& popups, std::function<void()> fConclusao) {
    auto* t = qobject_cast<AlterarSenha*>(popups.abreTela(QStringLiteral("AlterarSenha")));
    // If no screen of this type was opened, the completion is dropped and the caller gets null.
    if (t)
        t->m_fConclusao = std::move(fConclusao);
    return t;
}

void AlterarSenha::inicializa() {
    m_usuarioVo = Usuario();
}

void AlterarSenha::setSenUsu(const QString& s) {
    if (s == m_senUsu)
        return;
    m_senUsu = s;
    emit camposChanged();
}

void AlterarSenha::setConfSen(const QString& s) {
    if (s == m_confSen)
        return;
    m_confSen = s;
    emit camposChanged();
}

void AlterarSenha::mostraErro(const QString& m) {
    m_msgErro = m;
    emit msgErroChanged();
}

void AlterarSenha::btOk_clickHandler() {
    protegido([&] {
        // Clears the previous refusal, so an old message does not outlast a corrected entry.
        mostraErro(QString(QLatin1String("")));
        auto* uc = controller<UsuarioController>();
        // A blank user stands in when nobody is connected, which lets the field checks run first;
        // that case is refused further down.
        m_usuarioVo = uc->usuarioAtual() ? *uc->usuarioAtual() : Usuario();
        if (m_senUsu.isEmpty())
            return mostraErro(QStringLiteral("Informe a nova senha!"));
        if (m_confSen.isEmpty())
            return mostraErro(QStringLiteral("Informe a confirmação da senha!"));
        if (m_senUsu != m_confSen)
            return mostraErro(QStringLiteral("Confirmação de senha inválida!"));
        // The stored value passes through criptografar here, while the typed one does so when
        // saved. The comparison therefore relies on criptografar being its own inverse.
        if (m_senUsu == UsuarioController::criptografar(m_usuarioVo.SENUSU))
            return mostraErro(QStringLiteral("A nova senha deve ser diferente da senha expirada!"));
        if (!uc->usuarioAtual()) {
            // Nobody to change the password of: refusing beats writing every real row blindly.
            MyAlert::show(QStringLiteral("Nenhum usuário conectado."), QStringLiteral("Erro"), this);
            return;
        }
        uc->atualizaSenha(UsuarioController::criptografar(m_senUsu), m_usuarioVo.NOMUSU);
        // The completion may replace the screen below; keep what is needed to close first.
        auto conclusao = m_fConclusao;
        if (conclusao)
            conclusao();
        fecha();
    });
}
