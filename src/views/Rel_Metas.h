#pragma once
// The goals dashboard "Objetivos de Venda": the newest month's goal row of the salesperson as
// five figures, four two-slice pies (achieved, remaining) and the commission column. Reads once,
// when it initialises. A slice below 0 is drawn as 0 while its label keeps the real figure.
#include "views/Tela.h"

#include <QVariantList>

class RelatorioController;

class Rel_Metas : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString lbDif READ lbDif NOTIFY alterado)
    Q_PROPERTY(QString lbMetDif READ lbMetDif NOTIFY alterado)
    Q_PROPERTY(QString lbGerDif READ lbGerDif NOTIFY alterado)
    Q_PROPERTY(QString lbMetVen READ lbMetVen NOTIFY alterado)
    Q_PROPERTY(QString lbGerVen READ lbGerVen NOTIFY alterado)
    Q_PROPERTY(QString lbGeral READ lbGeral NOTIFY alterado)
    Q_PROPERTY(QVariantList GraficoMensal READ GraficoMensal NOTIFY alterado)
    Q_PROPERTY(QVariantList GraficoDif READ GraficoDif NOTIFY alterado)
    Q_PROPERTY(QVariantList GraficoDez READ GraficoDez NOTIFY alterado)
    Q_PROPERTY(QVariantList GraficoEquipe READ GraficoEquipe NOTIFY alterado)
    Q_PROPERTY(QVariantList GraficoComissao READ GraficoComissao NOTIFY alterado)
public:
    Rel_Metas(Navigator& nav, const QVariant& dados, QObject* parent = nullptr);

    void inicializa() override;

    Q_INVOKABLE void btVoltar_clickHandler();
    Q_INVOKABLE void btHome_clickHandler();

    QString lbDif() const { return m_lbDif; }
    QString lbMetDif() const { return m_lbMetDif; }
    QString lbGerDif() const { return m_lbGerDif; }
    QString lbMetVen() const { return m_lbMetVen; }
    QString lbGerVen() const { return m_lbGerVen; }
    QString lbGeral() const { return m_lbGeral; }
    // Each entry a map: "rotulo" (the label with its real figure) and "valor" (the drawn value).
    QVariantList GraficoMensal() const { return m_mensal; }
    QVariantList GraficoDif() const { return m_dif; }
    QVariantList GraficoDez() const { return m_dez; }
    QVariantList GraficoEquipe() const { return m_equipe; }
    QVariantList GraficoComissao() const { return m_comissao; }

signals:
    void alterado();

private:
    QString inteiro(double valor);

    RelatorioController* m_ctrl;
    QString m_lbDif, m_lbMetDif, m_lbGerDif, m_lbMetVen, m_lbGerVen, m_lbGeral;
    QVariantList m_mensal, m_dif, m_dez, m_equipe, m_comissao;
};
