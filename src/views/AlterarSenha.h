#pragma once
// The password-change pop-up: makes the current user replace an expired password. Its refusals
// go to its own message label, never to an alert. The close box changes nothing.
#include "models/Usuario.h"
#include "views/Tela.h"

#include <functional>

class Popups;

class AlterarSenha : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString senUsu READ senUsu WRITE setSenUsu NOTIFY camposChanged)
    Q_PROPERTY(QString confSen READ confSen WRITE setConfSen NOTIFY camposChanged)
    Q_PROPERTY(QString msgErro READ msgErro NOTIFY msgErroChanged)
public:
    using Tela::Tela;

    // Opens the pop-up over the current screen; fConclusao runs after a successful change.
    static AlterarSenha* show(Popups& popups, std::function<void()> fConclusao = {});

    void inicializa() override;
    Q_INVOKABLE void btOk_clickHandler();
    Q_INVOKABLE void fechar_clickHandler() { fecha(); }

    QString senUsu() const { return m_senUsu; }
    void setSenUsu(const QString& s);
    QString confSen() const { return m_confSen; }
    void setConfSen(const QString& s);
    QString msgErro() const { return m_msgErro; }

signals:
    void camposChanged();
    void msgErroChanged();

private:
    void mostraErro(const QString& m);
    std::function<void()> m_fConclusao;
    Usuario m_usuarioVo;
    QString m_senUsu;
    QString m_confSen;
    QString m_msgErro;
};
