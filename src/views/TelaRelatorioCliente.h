#pragma once
// A report screen about one customer chosen in a picker: CPF/CNPJ-or-code and name search
// (typed values bound), the first 50 matches by name, tap chooses, double tap closes. The chosen
// customer stays until another is picked.
#include "models/Cliente.h"
#include "views/TelaRelatorio.h"

class ClienteController;

class TelaRelatorioCliente : public TelaRelatorio {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString codCli READ codCli NOTIFY alterado)
    Q_PROPERTY(QString searchCPF READ searchCPF WRITE setSearchCPF NOTIFY alterado)
    Q_PROPERTY(QString searchDES READ searchDES WRITE setSearchDES NOTIFY alterado)
    Q_PROPERTY(QVariantList clientes READ clientes NOTIFY clientesChanged)
    Q_PROPERTY(int indiceCliente READ indiceCliente NOTIFY alterado)
public:
    TelaRelatorioCliente(Navigator& nav, const QVariant& dados, QObject* parent = nullptr);

    Q_INVOKABLE void calloutbuttonCliente_openHandler();
    Q_INVOKABLE void btListar_clickHandler();
    Q_INVOKABLE void spinnerCliente_clickHandler(int indice);

    QString codCli() const { return m_codCli; }
    QString searchCPF() const { return m_searchCPF; }
    QString searchDES() const { return m_searchDES; }
    void setSearchCPF(const QString& t) {
        m_searchCPF = t;
        emit alterado();
    }
    void setSearchDES(const QString& t) {
        m_searchDES = t;
        emit alterado();
    }
    QVariantList clientes() const;
    int indiceCliente() const { return m_indiceCliente; }
    const Cliente& clienteVo() const { return m_clienteVo; }

signals:
    void clientesChanged();

protected:
    // "Informe o cliente." when none was chosen, else empty.
    QString validaCliente() const;

private:
    void lista();

    ClienteController* m_clienteController;
    Cliente m_clienteVo;
    QString m_codCli;
    QString m_searchCPF, m_searchDES;
    int m_indiceCliente = -1;
};
