#pragma once
// The receivables screen: open titles of the customers, 30 a page, with a filter by name,
// CPF/CNPJ or code, due-date window and overdue-only, a sort choice and the total of the
// filter in force. Only reads; typed values reach the store as bound values.
#include "platform/Filtro.h"
#include "views/Tela.h"
#include "views/componentes/Paginador.h"

#include <QStringList>

class FinanceiroController;

class InfoFinanc : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString lbPaginas READ lbPaginas NOTIFY alterado)
    Q_PROPERTY(QString lbTotal READ lbTotal NOTIFY alterado)
    Q_PROPERTY(QString searchNOM READ searchNOM WRITE setSearchNOM NOTIFY alterado)
    Q_PROPERTY(QString searchCOD READ searchCOD WRITE setSearchCOD NOTIFY alterado)
    Q_PROPERTY(QString searchINI READ searchINI WRITE setSearchINI NOTIFY alterado)
    Q_PROPERTY(QString searchFIM READ searchFIM WRITE setSearchFIM NOTIFY alterado)
    Q_PROPERTY(bool ckVencidos READ ckVencidos WRITE setCkVencidos NOTIFY alterado)
    Q_PROPERTY(QStringList ordenacao READ ordenacao CONSTANT)
    Q_PROPERTY(int indiceOrdenacao READ indiceOrdenacao NOTIFY alterado)
    Q_PROPERTY(QVariantList dataProvider READ dataProvider NOTIFY dataProviderChanged)
public:
    InfoFinanc(Navigator& nav, const QVariant& dados, QObject* parent = nullptr);

    void inicializa() override;

    // The filter callout opened: the due-date window becomes the last 30 days.
    Q_INVOKABLE void calloutFiltro_openHandler();
    Q_INVOKABLE void btFiltrar_clickHandler();
    Q_INVOKABLE void ordenacao_changeHandler(int indice);
    Q_INVOKABLE void paginaAnterior();
    Q_INVOKABLE void proximaPagina();
    Q_INVOKABLE void btVoltar_clickHandler();

    QString lbPaginas() const { return m_pag.rotulo(); }
    QString lbTotal() const { return m_lbTotal; }
    QString searchNOM() const { return m_nome; }
    QString searchCOD() const { return m_codigo; }
    QString searchINI() const { return m_ini; }
    QString searchFIM() const { return m_fim; }
    bool ckVencidos() const { return m_vencidos; }
    void setSearchNOM(const QString& t) {
        m_nome = t;
        emit alterado();
    }
    void setSearchCOD(const QString& t) {
        m_codigo = t;
        emit alterado();
    }
    void setSearchINI(const QString& t) {
        m_ini = t;
        emit alterado();
    }
    void setSearchFIM(const QString& t) {
        m_fim = t;
        emit alterado();
    }
    void setCkVencidos(bool v) {
        m_vencidos = v;
        emit alterado();
    }
    static QStringList ordenacao();
    int indiceOrdenacao() const;
    QVariantList dataProvider() const;

    const Paginador& paginador() const { return m_pag; }
    const QString& orderBy() const { return m_orderBy; }
    const Filtro& where() const { return m_where; }

signals:
    void alterado();
    void dataProviderChanged();

private:
    // Shows the "Erro" alert of the first typed date that is not a real day.
    bool datasValidas();
    void filtra();
    void carregaPagina();
    int numReg() const;
    void mostraTotal();

    FinanceiroController* m_ctrl;
    QString m_codEmp;
    Paginador m_pag{30};
    Filtro m_where;
    QString m_orderBy = QStringLiteral("T.CODPDV");
    QString m_lbTotal;
    QString m_nome, m_codigo, m_ini, m_fim;
    bool m_vencidos = false;
};
