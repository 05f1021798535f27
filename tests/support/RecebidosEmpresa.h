#pragma once
// What the sample company keeps of the exports it receives, as a company server does: the new
// and changed customers, the typed orders with their items and the written messages, each under
// the company's own keys (a customer code of its own for a new customer, an internal number for
// each order and message). It reads the statements in the server's dialect and gives the kept
// rows back as statements in the local dialect and schema, for the import steps to send.
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

class RecebidosEmpresa {
public:
    // The columns and values of one insert statement of the server's dialect, values without
    // their quotes (apostrophes undoubled); nullopt for anything else.
    using Linha = QMap<QString, QString>;
    struct Insercao {
        QString tabela;
        Linha valores;
    };
    static std::optional<Insercao> interpreta(const QString& comando);

    // Keeps what one export brings; statements it has no use for (the final status update)
    // are accepted and left alone.
    void recebe(const QStringList& comandos);

    // Step 4: the kept orders, headers then items, sent as the company's own ("E").
    QStringList pedidos() const;
    QStringList itens() const;
    // Step 6: the kept new customers; alteracoesDeClientes() are updates of the company's own
    // customers that the device changed, to run after their rows.
    QStringList clientes() const;
    QStringList alteracoesDeClientes() const;
    // Step 7: the kept messages, as the sender's sent messages, and their recipients.
    QStringList mensagens() const;
    QStringList destinatarios() const;

    // First numbers the company gives to what it receives, above every sample row.
    static constexpr int kPrimeiroCliente = 100001;
    static constexpr int kPrimeiroPedido = 900001;
    static constexpr int kPrimeiraMensagem = 9001;

private:
    struct Pedido {
        Linha cabecalho;
        QList<Linha> itens;
    };
    struct Mensagem {
        Linha linha;
        QStringList destinatarios;
    };

    QList<Linha> m_clientes;             // new ones, CODCLI the company's
    QMap<int, Linha> m_alteracoes;       // by the company's CODCLI
    QMap<QString, int> m_codigoPorCarimbo; // a new customer's CODNOW stamp -> its CODCLI
    QList<Pedido> m_pedidos;
    QList<Mensagem> m_mensagens;
    int m_proximoCliente = kPrimeiroCliente;
    int m_proximoPedido = kPrimeiroPedido;
    int m_proximaMensagem = kPrimeiraMensagem;
};
