#pragma once
// The customer form: registers a new customer or corrects an existing one. For a customer
// from the server only the contact fields can change. Every check of the save runs and the
// failures are reported together, with their fields tinted; nothing is written then.
#include "models/Cidade.h"
#include "models/Cliente.h"
#include "models/TipoCliente.h"
#include "views/Tela.h"

#include <QStringList>
#include <QVariantMap>

class ClienteController;
class CidadeController;

class CadastroClientes : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    // Display texts by field name (RAZCLI, CPFCGC, ..., and SITUACAO, DESTIP, CIDADE, the amounts).
    Q_PROPERTY(QVariantMap campos READ campos NOTIFY alterado)
    // Tints by field name: RAZCLI, CPFCGC, NUMIES, DDAEND, TEAEND, EMLEMB, CODCID and TIPPES (radios).
    Q_PROPERTY(QVariantMap cores READ cores NOTIFY alterado)
    Q_PROPERTY(bool bloqueado READ bloqueado NOTIFY alterado)
    Q_PROPERTY(QString vControle READ vControle NOTIFY alterado)
    Q_PROPERTY(QString tipPes READ tipPes NOTIFY alterado)
    Q_PROPERTY(QVariantList tipos READ tipos NOTIFY listasChanged)
    Q_PROPERTY(QStringList situacoes READ situacoes CONSTANT)
    Q_PROPERTY(QStringList estados READ estados CONSTANT)
    Q_PROPERTY(QVariantList cidades READ cidades NOTIFY listasChanged)
    Q_PROPERTY(int indiceEstado READ indiceEstado NOTIFY alterado)
    Q_PROPERTY(int indiceCidade READ indiceCidade NOTIFY alterado)
    Q_PROPERTY(QString buscaCidade READ buscaCidade WRITE setBuscaCidade NOTIFY alterado)
public:
    CadastroClientes(Navigator& nav, const QVariant& dados, QObject* parent = nullptr);

    void inicializa() override;

    // Typing into a field of the record (only the fields the form lets the user edit).
    Q_INVOKABLE void defineCampo(const QString& campo, const QString& valor);
    // The person-type radio buttons: the CPF/CNPJ test of that type.
    Q_INVOKABLE bool rbTipo_clickHandler(const QString& tipo);
    Q_INVOKABLE void btSalvar_clickHandler();
    Q_INVOKABLE void btVoltar_clickHandler();
    Q_INVOKABLE void btHome_clickHandler();
    Q_INVOKABLE void calloutTipo_openHandler();
    Q_INVOKABLE void spinnerTipo_clickHandler(int indice);
    Q_INVOKABLE void spinnerSituacao_clickHandler(int indice);
    Q_INVOKABLE void calloutCidade_openHandler();
    Q_INVOKABLE void spinnerEstado_clickHandler(int indice);
    Q_INVOKABLE void btBuscarCidade_clickHandler();
    Q_INVOKABLE void spinnerCidade_clickHandler(int indice);

    QVariantMap campos() const;
    QVariantMap cores() const { return m_cores; }
    QString cor(const QString& campo) const { return m_cores.value(campo).toString(); }
    bool bloqueado() const { return m_cliente.CODCLI > 0; }
    QString vControle() const { return m_vControle; }
    QString tipPes() const { return m_cliente.TIPPES; }
    QVariantList tipos() const;
    static QStringList situacoes();
    // The state codes of the city picker; entry 23 (SC) and entry 5 (CE) are the ones the two
    // main companies start on.
    static QStringList estados();
    QVariantList cidades() const;
    int indiceEstado() const { return m_iEstado; }
    int indiceCidade() const { return m_iCidade; }
    QString buscaCidade() const { return m_buscaCidade; }
    void setBuscaCidade(const QString& t) {
        m_buscaCidade = t;
        emit alterado();
    }

    const Cliente& clienteVO() const { return m_cliente; }

signals:
    void alterado();
    void listasChanged();

private:
    void carregaCidades(const QString& inicioNome = QString(), bool porNome = false);
    void voltaParaLista();
    static bool falta(const QString& texto);

    ClienteController* m_clientes;
    CidadeController* m_cidades;
    int m_codEmp = 0;
    int m_codVen = 0;
    Cliente m_cliente;
    QString m_vControle;
    TipoCliente m_tipoCliVo;
    Cidade m_cidadeVO;
    QString m_situacao, m_desTip, m_cidade;
    QVariantMap m_cores;
    int m_iEstado = 0;
    int m_iCidade = 0;
    QString m_buscaCidade;
};
