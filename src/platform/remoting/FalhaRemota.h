#pragma once
// The fault of one remote call: the gateway's own (fault code, detail, message) or one of the
// client's codes below for what went wrong before a reply could be read.
#include <QMetaType>
#include <QObject>
#include <QString>

struct FalhaRemota {
    Q_GADGET
    Q_PROPERTY(QString codigo MEMBER codigo)
    Q_PROPERTY(QString detalhe MEMBER detalhe)
    Q_PROPERTY(QString mensagem MEMBER mensagem)
public:
    QString codigo;
    QString detalhe;
    QString mensagem; // the gateway's fault string, when there is one

    // Codes of the client itself; the detail says what happened in words.
    static constexpr const char* ConexaoRecusada = "Cliente.Conexao.Recusada";
    static constexpr const char* ConexaoEncerrada = "Cliente.Conexao.Encerrada";
    static constexpr const char* HostDesconhecido = "Cliente.Conexao.HostDesconhecido";
    static constexpr const char* FalhaRede = "Cliente.Conexao.Falha";
    static constexpr const char* StatusHttp = "Cliente.Http.Status";
    static constexpr const char* TempoEsgotado = "Cliente.TempoEsgotado";
    static constexpr const char* RespostaInvalida = "Cliente.Resposta.Invalida";
    static constexpr const char* RespostaGrande = "Cliente.Resposta.Grande";
    // A status reply of the gateway that carries no code of its own.
    static constexpr const char* StatusServidor = "Servidor.Status";

    bool operator==(const FalhaRemota&) const = default;
};
Q_DECLARE_METATYPE(FalhaRemota)
