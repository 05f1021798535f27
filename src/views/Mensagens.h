#pragma once
// The message list: the user's sent messages and the received ones; at most one message is
// selected across both lists. Opens a message, starts a new one, deletes after confirmation.
#include "views/Tela.h"

class MensagemController;

class Mensagens : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int selEnviada READ selEnviada WRITE setSelEnviada NOTIFY alterado)
    Q_PROPERTY(int selRecebida READ selRecebida WRITE setSelRecebida NOTIFY alterado)
    Q_PROPERTY(QVariantList dataProviderEnviada READ dataProviderEnviada NOTIFY listasChanged)
    Q_PROPERTY(QVariantList dataProviderRecebida READ dataProviderRecebida NOTIFY listasChanged)
public:
    Mensagens(Navigator& nav, const QVariant& dados, QObject* parent = nullptr);

    void inicializa() override;

    Q_INVOKABLE void btVisualizar_clickHandler();
    Q_INVOKABLE void btDeletar_clickHandler();
    Q_INVOKABLE void btNovo_clickHandler();
    Q_INVOKABLE void btVoltar_clickHandler();

    int selEnviada() const { return m_selEnviada; }
    int selRecebida() const { return m_selRecebida; }
    // Selecting in one list clears the other.
    void setSelEnviada(int i);
    void setSelRecebida(int i);
    QVariantList dataProviderEnviada() const;
    QVariantList dataProviderRecebida() const;

signals:
    void alterado();
    void listasChanged();

private:
    void carrega();
    // The selected message, sent list first; invalid when none.
    QVariant selecionada() const;

    MensagemController* m_ctrl;
    QString m_codEmp = QStringLiteral("0");
    QString m_codUsu = QStringLiteral("0");
    int m_selEnviada = -1;
    int m_selRecebida = -1;
};
