#pragma once
// The count dates of one customer's stock: opens a count, starts today's count, deletes a
// whole count after confirmation. Pushed from the customer list with the customer.
#include "models/Cliente.h"
#include "models/Generico.h"
#include "views/Tela.h"

class EstoqueController;

class EstoqueDatas : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString titulo READ titulo NOTIFY alterado)
    Q_PROPERTY(int selecionado READ selecionado NOTIFY alterado)
    Q_PROPERTY(QVariantList dataProvider READ dataProvider NOTIFY dataProviderChanged)
public:
    EstoqueDatas(Navigator& nav, const QVariant& dados, QObject* parent = nullptr);

    void inicializa() override;

    Q_INVOKABLE void lstDatas_clickHandler(int indice);
    Q_INVOKABLE void btVisualizar0_clickHandler();
    Q_INVOKABLE void btNovo_clickHandler();
    Q_INVOKABLE void btDeletar_clickHandler();
    Q_INVOKABLE void btVoltar_clickHandler();
    Q_INVOKABLE void btHome_clickHandler();

    QString titulo() const { return m_titulo; }
    int selecionado() const { return m_selecionado; }
    QVariantList dataProvider() const;
    // The count reference handed to the count screen: VALOR customer code, DATA count date.
    const Generico& referencia() const { return m_ref; }

signals:
    void alterado();
    void dataProviderChanged();

private:
    void carregaDatas();

    EstoqueController* m_ctrl;
    bool m_temCliente = false;
    Cliente m_cliente;
    Generico m_ref;
    QString m_titulo = QStringLiteral("Estoque do cliente nº");
    int m_selecionado = -1;
};
