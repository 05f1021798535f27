#pragma once
// The user rows of F599USU and the password scrambler. Its list is shared by every screen:
// row 0 is the current user (usuarioAtual()). Whoever changes the user rows reloads the list.
// Passwords stay in scrambled form here; neither form is ever logged.
#include "controllers/BaseController.h"
#include "models/Usuario.h"
#include "platform/Filtro.h"

#include <QStringList>

class UsuarioController : public BaseController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList dataProvider READ dataProviderQml NOTIFY dataProviderChanged)
    Q_PROPERTY(Usuario item READ item NOTIFY itemChanged)
public:
    using BaseController::BaseController;
    void OnPostConstruct() override;

    // The rows that satisfy the condition, by CODUSU, into dataProvider (null when none).
    void getUsuario(const Filtro& condicao = Filtro());
    // New scrambled password and EXPSEN "N" on every real user row; then reloads the named user.
    void atualizaSenha(const QString& senhaCriptografada, const QString& nomUsu);
    // The scrambler; applied twice it gives back any text whose units all lie in the alphabets.
    static QString criptografar(const QString& texto);
    // The four alphabets in use: the configured ones when they are well formed, else the built-in.
    static QStringList alfabetos();

    // Conditions in use.
    static Filtro somenteReais() { return Filtro(QStringLiteral("CODUSU <> 99999")); }
    static Filtro porNome(const QString& nome) { return Filtro(QStringLiteral("NOMUSU = ?"), {nome}); }
    static Filtro porNomeESenha(const QString& nome, const QString& senhaCriptografada) {
        return Filtro(QStringLiteral("NOMUSU = ? AND SENUSU = ?"), {nome, senhaCriptografada});
    }

    const std::optional<QList<Usuario>>& dataProvider() const { return m_dataProvider; }
    void setDataProvider(std::optional<QList<Usuario>> l);
    QVariantList dataProviderQml() const { return Registro::paraQml(m_dataProvider); }
    // Row 0 of dataProvider, or nullptr while the list is null.
    const Usuario* usuarioAtual() const { return m_dataProvider ? &m_dataProvider->first() : nullptr; }

    const Usuario& item() const { return m_item; }

signals:
    void dataProviderChanged();
    void itemChanged();

private:
    std::optional<QList<Usuario>> m_dataProvider;
    Usuario m_item;
};
