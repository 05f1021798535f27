/*
 * Backs a QML screen that is both editor and reader for one message. QML writes the title and body
 * straight into m_msgVo and picks recipients by index through the spinner handlers, with the
 * chosen ones exposed in arrayUsuarios. State returns to QML through two signals: listasChanged
 * for the user list and alterado for everything else.
 */
#pragma once
// The message form: composes a new message (recipients, title, body, send) or shows an
// existing one read-only, marking it read. Stores only on send, after every check passed.
#include "models/Mensagem.h"
#include "models/MensagemUsu.h"
#include "views/Tela.h"

#include <QList>
#include <QVariantMap>

class MensagemController;

class CadastroMensagens : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString usuRem READ usuRem NOTIFY alterado)
    Q_PROPERTY(QString usuDst READ usuDst NOTIFY alterado)
    Q_PROPERTY(QString titMsg READ titMsg WRITE setTitMsg NOTIFY alterado)
    Q_PROPERTY(QString desMsg READ desMsg WRITE setDesMsg NOTIFY alterado)
    Q_PROPERTY(bool novo READ novo NOTIFY alterado)
    // Tints by field: usuDst, titMsg, desMsg.
    Q_PROPERTY(QVariantMap cores READ cores NOTIFY alterado)
    Q_PROPERTY(QString searchDES READ searchDES WRITE setSearchDES NOTIFY alterado)
    Q_PROPERTY(QVariantList usuarios READ usuarios NOTIFY listasChanged)
    Q_PROPERTY(QVariantList destinatarios READ destinatarios NOTIFY alterado)
public:
    // The message to show, or its absence, arrives in dados; the screen is filled in inicializa,
    // not by the property defaults below.
    CadastroMensagens(Navigator& nav, const QVariant& dados, QObject* parent = nullptr);

    void inicializa() override;

    Q_INVOKABLE void calloutButtonAdd_openHandler();
    Q_INVOKABLE void btListar_clickHandler();
    Q_INVOKABLE void spinnerUsuario_clickHandler(int indice);
    Q_INVOKABLE void btAddAll_clickHandler();
    Q_INVOKABLE void spinnerUsuarioRemove_clickHandler(int indice);
    Q_INVOKABLE void btRemoveAll_clickHandler();
    Q_INVOKABLE void btEnviar_clickHandler();
    Q_INVOKABLE void btVoltar_clickHandler();
    Q_INVOKABLE void btHome_clickHandler();

    QString usuRem() const { return m_usuRem; }
    QString usuDst() const { return m_usuDst; }
    QString titMsg() const { return m_msgVo.TITMSG; }
    QString desMsg() const { return m_msgVo.DESMSG; }
    void setTitMsg(const QString& t);
    void setDesMsg(const QString& t);
    bool novo() const { return m_novo; }
    QVariantMap cores() const { return m_cores; }
    // An unknown field name gives an empty string, not an error, because QVariantMap::value falls
    // back to an invalid QVariant.
    QString cor(const QString& campo) const { return m_cores.value(campo).toString(); }
    QString searchDES() const { return m_searchDES; }
    // Stores the text and notifies even when it is unchanged; the user list is not filtered here.
    void setSearchDES(const QString& t) {
        m_searchDES = t;
        emit alterado();
    }
    QVariantList usuarios() const;
    QVariantList destinatarios() const;

    const Mensagem& msgVo() const { return m_msgVo; }
    const QList<MensagemUsu>& arrayUsuarios() const { return m_arrayUsuarios; }

signals:
    // Also covers destinatarios, so a change to the recipients has to emit this signal and not
    // just listasChanged, or QML keeps the old list.
    void alterado();
    void listasChanged();

private:
    void atualizaDestinatarios();

    MensagemController* m_ctrl;
    QString m_codEmp = QStringLiteral("0");
    QString m_codCcu = QStringLiteral("0");
    QString m_nomUsu;
    Mensagem m_msgVo;
    bool m_novo = true;
    QList<MensagemUsu> m_arrayUsuarios;
    QString m_usuRem, m_usuDst, m_searchDES;
    QVariantMap m_cores;
};
