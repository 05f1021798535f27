#pragma once
// The first screen: checks the typed name and password against the user rows, or, on a device
// without a real user, hands over to the synchronisation, which brings the first user.
// Creation checks the schema (its own BaseController) and discards unsaved order edits.
#include "controllers/BaseController.h"
#include "models/Usuario.h"
#include "views/Tela.h"

#include <memory>

class Login : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString nomUsu READ nomUsu WRITE setNomUsu NOTIFY camposChanged)
    Q_PROPERTY(QString senUsu READ senUsu WRITE setSenUsu NOTIFY camposChanged)
    Q_PROPERTY(QString foco READ foco NOTIFY focoChanged)
    Q_PROPERTY(Usuario usuarioVo READ usuarioVo NOTIFY usuarioVoChanged)
public:
    Login(Navigator& nav, const QVariant& dados, QObject* parent = nullptr);
    ~Login() override;

    void inicializa() override; // creation: schema check, clean-up, empty usuarioVo
    void mostra() override;     // activation: loads the user rows, fills in the first name

    Q_INVOKABLE void btOk_clickHandler();
    Q_INVOKABLE void btCancela_clickHandler();
    // Called by the password-change pop-up after a successful change.
    void senhaAlterada();

    QString nomUsu() const { return m_nomUsu; }
    void setNomUsu(const QString& s);
    QString senUsu() const { return m_senUsu; }
    void setSenUsu(const QString& s);
    // The input that should take the focus: "nomUsu" or "senUsu".
    QString foco() const { return m_foco; }
    const Usuario& usuarioVo() const { return m_usuarioVo; }

signals:
    void camposChanged();
    void focoChanged();
    void usuarioVoChanged();

private:
    // The synchronisation pop-up, opened with no completion function, brings the first user.
    void abreSincronizacao();
    void defineFoco(const QString& campo);
    void defineUsuarioVo(const Usuario& u);

    std::unique_ptr<BaseController> m_base;
    bool m_bancoLido = false; // the schema check at creation went through
    Usuario m_usuarioVo;
    QString m_nomUsu;
    QString m_senUsu;
    QString m_foco;
};
