#pragma once
// A remote object of the gateway: destination, source and endpoint, and named operations
// called with text or list-of-text arguments. Every call ends in exactly one result or one
// fault, delivered on this object's thread (the user-interface thread), unless it is
// abandoned first. A call reaches the server at most once: a connection that drops before
// the reply ends it in a fault, never in a second send. Transport trouble (refused, closed,
// HTTP status, time-out, a body that is not AMF) becomes a fault with one of the client's own
// codes; it never throws.
#include "platform/remoting/FalhaRemota.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class RemoteObject;

// The listeners' side of one operation of a remote object.
class OperacaoRemota : public QObject {
    Q_OBJECT
public:
    const QString& nome() const { return m_nome; }
    // Starts a call of this operation; returns its id.
    quint64 envia(const QVariantList& argumentos = {});

signals:
    void resultado(const QVariant& valor);
    void falha(const FalhaRemota& falha);

private:
    friend class RemoteObject;
    OperacaoRemota(const QString& nome, RemoteObject* dono);
    QString m_nome;
    RemoteObject* m_dono;
};

class RemoteObject : public QObject {
    Q_OBJECT
public:
    static constexpr int TempoLimitePadraoMs = 30000;
    // Largest reply read; a bigger one is a fault rather than a device out of memory.
    static constexpr qint64 TamanhoMaximoResposta = qint64(512) << 20;

    explicit RemoteObject(QObject* parent = nullptr);
    ~RemoteObject() override; // abandons what is in flight: no signal after destruction

    QString destination() const { return m_destination; }
    void setDestination(const QString& d) { m_destination = d; }
    QString source() const { return m_source; }
    void setSource(const QString& s) { m_source = s; }
    QString endpoint() const { return m_endpoint; }
    void setEndpoint(const QString& e) { m_endpoint = e; }
    int tempoLimite() const { return m_tempoLimite; }
    void setTempoLimite(int ms) { m_tempoLimite = ms; }

    // The operation of that name (made on first use, owned by this object).
    OperacaoRemota* operacao(const QString& nome);

    // Starts a call; arguments are texts or lists of texts. Returns the call's id.
    quint64 chama(const QString& operacao, const QVariantList& argumentos = {});
    // The call ends now without a result or a fault (its reply, if any, is dropped).
    void abandona(quint64 id);
    void abandonaTodas();
    int emCurso() const { return int(m_chamadas.size()); }

signals:
    // Besides the operation's own signal, for listeners of every operation.
    void resultado(quint64 id, const QString& operacao, const QVariant& valor);
    void falha(quint64 id, const QString& operacao, const FalhaRemota& falha);

private:
    struct EmCurso {
        QString operacao;
        QNetworkReply* resposta = nullptr;
        QTimer* relogio = nullptr;
        int numero = 0;
        bool grandeDemais = false;
    };
    void terminou(quint64 id);
    void esgotou(quint64 id);
    EmCurso retira(quint64 id);
    void entrega(const QString& operacao, quint64 id, const QVariant* valor, const FalhaRemota* erro);

    QString m_destination;
    QString m_source;
    QString m_endpoint;
    int m_tempoLimite = TempoLimitePadraoMs;
    QNetworkAccessManager* m_rede;
    QHash<QString, OperacaoRemota*> m_operacoes;
    QHash<quint64, EmCurso> m_chamadas;
    quint64 m_proximoId = 1;
    int m_proximaResposta = 1;
};
