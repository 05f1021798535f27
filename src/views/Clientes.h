#pragma once
// The customer list: the salesperson's customers 50 a page with a filter by name, CPF/CNPJ or
// code and situation; opens the form for a new or the selected customer and the stock counts
// of the selected customer.
#include "platform/Filtro.h"
#include "views/Tela.h"
#include "views/componentes/Paginador.h"

#include <QStringList>

class ClienteController;

class Clientes : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString lbPaginas READ lbPaginas NOTIFY alterado)
    Q_PROPERTY(QString searchNOM READ searchNOM WRITE setSearchNOM NOTIFY alterado)
    Q_PROPERTY(QString searchCOD READ searchCOD WRITE setSearchCOD NOTIFY alterado)
    Q_PROPERTY(QStringList situacoes READ situacoes CONSTANT)
    Q_PROPERTY(int indiceSituacao READ indiceSituacao NOTIFY alterado)
    Q_PROPERTY(int selecionado READ selecionado WRITE setSelecionado NOTIFY alterado)
    Q_PROPERTY(QVariantList dataProvider READ dataProvider NOTIFY dataProviderChanged)
public:
    Clientes(Navigator& nav, const QVariant& dados, QObject* parent = nullptr);

    void inicializa() override;

    Q_INVOKABLE void btFiltrar_clickHandler();
    Q_INVOKABLE void situacao_changeHandler(int indice);
    Q_INVOKABLE void btNovo_clickHandler();
    Q_INVOKABLE void btAbrir_clickHandler();
    Q_INVOKABLE void btEstoque_clickHandler();
    Q_INVOKABLE void paginaAnterior();
    Q_INVOKABLE void proximaPagina();
    Q_INVOKABLE void btVoltar_clickHandler();

    QString lbPaginas() const { return m_pag.rotulo(); }
    QString searchNOM() const { return m_nome; }
    QString searchCOD() const { return m_codigo; }
    void setSearchNOM(const QString& t) {
        m_nome = t;
        emit alterado();
    }
    void setSearchCOD(const QString& t) {
        m_codigo = t;
        emit alterado();
    }
    static QStringList situacoes();
    int indiceSituacao() const { return m_iSituacao; }
    int selecionado() const { return m_selecionado; }
    void setSelecionado(int i);
    QVariantList dataProvider() const;

    const Paginador& paginador() const { return m_pag; }
    const QString& sitCli() const { return m_sitCli; }

signals:
    void alterado();
    void dataProviderChanged();

private:
    void filtra();
    void carregaPagina();
    int numReg() const;
    // The selected row as the data of the next screen; invalid when none is selected.
    QVariant linhaSelecionada() const;

    ClienteController* m_ctrl;
    int m_codEmp = 0;
    Paginador m_pag{50};
    Filtro m_where;
    QString m_sitCli = QStringLiteral("T");
    QString m_nome, m_codigo;
    int m_iSituacao = 0;
    int m_selecionado = -1;
};
