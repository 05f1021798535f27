#pragma once
// The order header: a new order, a stored one, a copy, or the order back from the item screen.
// Picks the customer and the transaction, operation and payment condition, writes the header as
// an unsaved edit before the items, and ends the edit with the save chain or the abandon. The
// order travels to and from the item screen in one observable holder, never as copies.
// Orders not typed ("E", "F", "C") are only viewed here: nothing of them is written.
#include "models/Cliente.h"
#include "models/Condicao.h"
#include "models/Operacao.h"
#include "models/Pedido.h"
#include "models/RegistroObservavel.h"
#include "models/Tabela.h"
#include "models/Transacao.h"
#include "models/Usuario.h"
#include "views/Tela.h"

#include <QPointer>
#include <QVariantMap>

class PedidoController;
class ItemController;
class ClienteController;

class CadastroPedidos : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    // Display texts by control name (codPdf, datPdf, sitPdf, codCli, codCid, endEnd, ..., saldoFlx).
    Q_PROPERTY(QVariantMap campos READ campos NOTIFY alterado)
    // Tints by control name: codCli, codTra, codOpe, conPgt.
    Q_PROPERTY(QVariantMap cores READ cores NOTIFY alterado)
    Q_PROPERTY(QString corSituacao READ corSituacao NOTIFY alterado)
    Q_PROPERTY(bool editavel READ editavel NOTIFY alterado)
    Q_PROPERTY(bool venSubVisivel READ venSubVisivel NOTIFY alterado)
    Q_PROPERTY(bool motCanVisivel READ motCanVisivel NOTIFY alterado)
    Q_PROPERTY(bool ckRetirar READ ckRetirar NOTIFY alterado)
    Q_PROPERTY(bool ckOrcamento READ ckOrcamento NOTIFY alterado)
    Q_PROPERTY(QString obsPdf READ obsPdf WRITE setObsPdf NOTIFY alterado)
    Q_PROPERTY(QString senOrc READ senOrc WRITE setSenOrc NOTIFY alterado)
    Q_PROPERTY(QString searchCPF READ searchCPF WRITE setSearchCPF NOTIFY alterado)
    Q_PROPERTY(QString searchDES READ searchDES WRITE setSearchDES NOTIFY alterado)
    Q_PROPERTY(QVariantList clientes READ clientes NOTIFY listasChanged)
    Q_PROPERTY(QVariantList transacoes READ transacoes NOTIFY listasChanged)
    Q_PROPERTY(QVariantList operacoes READ operacoes NOTIFY listasChanged)
    Q_PROPERTY(QVariantList condicoes READ condicoes NOTIFY listasChanged)
public:
    CadastroPedidos(Navigator& nav, const QVariant& dados, QObject* parent = nullptr);

    void inicializa() override;

    // Customer picker
    Q_INVOKABLE void calloutbuttonCliente_openHandler();
    Q_INVOKABLE void btListar_clickHandler();
    Q_INVOKABLE void selecionaCliente(int indice);
    // Transaction, operation and condition pickers
    Q_INVOKABLE void calloutbuttonTransacao_openHandler();
    Q_INVOKABLE void spinnerTransacao_clickHandler(int indice);
    Q_INVOKABLE void calloutbuttonOperacao_openHandler();
    Q_INVOKABLE void spinnerOperacao_clickHandler(int indice);
    Q_INVOKABLE void calloutbuttonPagamento_openHandler();
    Q_INVOKABLE void spinnerCondicao_clickHandler(int indice);
    Q_INVOKABLE void ckRetirar_changeHandler(bool marcado);
    Q_INVOKABLE void ckOrcamento_changeHandler(bool marcado);

    Q_INVOKABLE void btItens_clickHandler();
    Q_INVOKABLE void btSalvar_clickHandler();
    Q_INVOKABLE void btVoltar_clickHandler();
    Q_INVOKABLE void btHome_clickHandler();

    bool validaCampos();
    bool salvarPedido();
    void salvarInformacoesIniciais();
    // The save chain: true when the header was updated; a stop leaves the items as they were.
    bool atualizarPedido();
    // The abandon: undoes everything of the edit since the initial snapshot.
    void deletaNaoSalvo();
    void voltarPedido();
    void voltarMenu();

    QVariantMap campos() const;
    QVariantMap cores() const { return m_cores; }
    QString cor(const QString& campo) const { return m_cores.value(campo).toString(); }
    QString corSituacao() const;
    bool editavel() const { return m_editavel; }
    bool venSubVisivel() const { return m_venSubVisivel; }
    bool motCanVisivel() const { return m_pedido.SITPDF == QLatin1String("C"); }
    bool ckRetirar() const { return m_pedido.RETPDV == QLatin1String("S"); }
    bool ckOrcamento() const { return m_pedido.PDFORC == QLatin1String("S"); }
    QString obsPdf() const { return m_pedido.OBSCLI; }
    void setObsPdf(const QString& t);
    QString senOrc() const { return m_senOrc; }
    void setSenOrc(const QString& t) {
        m_senOrc = t;
        emit alterado();
    }
    QString searchCPF() const { return m_searchCPF; }
    void setSearchCPF(const QString& t) {
        m_searchCPF = t;
        emit alterado();
    }
    QString searchDES() const { return m_searchDES; }
    void setSearchDES(const QString& t) {
        m_searchDES = t;
        emit alterado();
    }
    QVariantList clientes() const;
    QVariantList transacoes() const;
    QVariantList operacoes() const;
    QVariantList condicoes() const;

    const Pedido& pedidoVo() const { return m_pedido; }
    const Cliente& clienteVo() const { return m_cliente; }
    const Condicao& condicaoVo() const { return m_condicao; }
    const QString& vControle() const { return m_vControle; }
    const QString& novo() const { return m_novo; }
    RegistroObservavel* registro() const { return m_registro; }
    bool copiaPendente() const { return m_copia.pendente; }

signals:
    void alterado();
    void listasChanged();

private:
    void abreNovo();
    void abreGravado(bool retorno);
    void abreCopia(const QString& modo);
    // Copies the source's items after inserting the copy's header, in one transaction.
    bool executaCopia();
    // The customer, its price table and the order's transaction, operation and condition.
    void carregaRelacionados();
    void mostraCliente();
    void mostraVendedores();
    void carregaTransacao(int codTra);
    void carregaOperacao(int codOpe);
    // false when the order's condition is not among those offered to its customer.
    bool carregaCondicao(int codCon);
    void salvarControlePreco();
    bool precisaRepreco(const QString& retPdv, const QString& pdfOrc, int codOpe, int codCon,
                        int codTab) const;
    QString estadoDaCidade(int codCid);
    void reprecifica(int codTab, const QString& retPdv, int codOpe, int codCon, const QString& estado);
    bool itensCarregados();
    bool checaCentrosCusto();
    bool checaPedidoMinimo();
    bool checaTitulosECredito();
    bool checaFlex();
    void mostraSaldos();
    void publica();
    void abreItens();
    void defineCor(const QString& campo, bool erro);
    QString s(int v) const { return QString::number(v); }
    QString emp() const { return QString::number(m_usuario.CODEMP); }

    PedidoController* m_ped;
    ItemController* m_itens;
    ClienteController* m_cli;
    QPointer<RegistroObservavel> m_registro;
    Pedido m_pedido;
    Cliente m_cliente;
    Tabela m_tabela;
    Transacao m_transacao;
    Operacao m_operacao;
    Condicao m_condicao;
    Usuario m_usuario;
    QString m_vControle;
    QString m_novo;
    QString m_senOrc;
    QString m_searchCPF, m_searchDES;
    QVariantMap m_cores;
    QString m_cidade, m_vendedor, m_venSub;
    double m_saldoGer = 0, m_saldoFlx = 0;
    bool m_editavel = true;
    bool m_venSubVisivel = false;
    bool m_buscouClientes = false;
    struct Copia {
        bool pendente = false;
        int codPdf = 0;
        int codInt = 0;
        QString modo;
    } m_copia;
};
