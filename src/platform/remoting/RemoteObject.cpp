/*
 * Sends remote calls as AMF packets over HTTP POST and reports how they end. chama files the reply
 * and its timer in m_chamadas under the call's id; finishing, timing out and abandoning all take
 * the entry out through retira, so whichever comes first wins and the others find nothing.
 * terminou and esgotou then pass a value or a fault to entrega, which emits on the operation's
 * object first and on the RemoteObject second. A listener may destroy the object, so delivery has
 * to be the last thing a handler does.
 */
#include "platform/remoting/RemoteObject.h"

#include "platform/remoting/Amf.h"

#include <QIODevice>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <cstring>
#include <new>

Q_LOGGING_CATEGORY(lcRemoting, "trilho.remoting", QtInfoMsg)

namespace {
// A request body read once from start to end. Qt's HTTP stack sends a request again by itself
// when the connection drops before the reply, but only when it can rewind the body; a server
// may already have applied the request, so the call has to end in a fault instead.
class CorpoSemRetorno : public QIODevice {
public:
    CorpoSemRetorno(QByteArray dados, QObject* parent)
        : QIODevice(parent)
        , m_dados(std::move(dados)) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_dados.size() - m_lidos + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* destino, qint64 maximo) override {
        // With 10 bytes held and 8 already read, a request for 4 copies the last 2; the next
        // request finds nothing left and gets -1.
        const qint64 n = qMin(maximo, m_dados.size() - m_lidos);
        if (n <= 0)
            return -1; // the end: a sequential device has no size to compare with
        std::memcpy(destino, m_dados.constData() + m_lidos, size_t(n));
        m_lidos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_dados;
    qint64 m_lidos = 0;
};
} // namespace

OperacaoRemota::OperacaoRemota(const QString& nome, RemoteObject* dono)
    : QObject(dono)
    , m_nome(nome)
    , m_dono(dono) {}

quint64 OperacaoRemota::envia(const QVariantList& argumentos) { return m_dono->chama(m_nome, argumentos); }

RemoteObject::RemoteObject(QObject* parent)
    : QObject(parent)
    , m_rede(new QNetworkAccessManager(this)) {
    // The company server is reached directly, also on a local network.
    m_rede->setProxy(QNetworkProxy::NoProxy);
    // A redirect is not followed: its 3xx status reaches terminou and becomes an HTTP fault, so
    // the request goes to no second address.
    m_rede->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

// The replies are cut off here, while m_chamadas still exists; QObject deletes the children only
// after the members are gone.
RemoteObject::~RemoteObject() { abandonaTodas(); }

OperacaoRemota* RemoteObject::operacao(const QString& nome) {
    OperacaoRemota*& op = m_operacoes[nome];
    if (!op)
        op = new OperacaoRemota(nome, this);
    return op;
}

quint64 RemoteObject::chama(const QString& operacao, const QVariantList& argumentos) {
    const quint64 id = m_proximoId++;
    EmCurso c;
    c.operacao = operacao;
    // Callers know the call by its id; this number goes into the packet as the response URI and is
    // needed again to interpret the reply.
    c.numero = m_proximaResposta++;

    Amf::Chamada pedido;
    pedido.destino = m_destination;
    pedido.origem = m_source;
    pedido.operacao = operacao;
    pedido.argumentos = argumentos;
    pedido.idMensagem = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    pedido.numeroResposta = c.numero;

    QNetworkRequest req{QUrl(m_endpoint)};
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-amf"));
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Unbuffered, so Qt keeps no copy of its own to send again; it needs the length for that.
    const QByteArray corpo = Amf::codificaChamada(pedido);
    req.setHeader(QNetworkRequest::ContentLengthHeader, corpo.size());
    req.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* envio = new CorpoSemRetorno(corpo, this);
    c.resposta = m_rede->post(req, envio);
    envio->setParent(c.resposta); // lives as long as the reply that reads it
    c.relogio = new QTimer(this);
    c.relogio->setSingleShot(true);
    // The lambdas carry the id instead of a pointer to the entry: the hash may move entries as it
    // grows, and the call may be over when the signal comes.
    connect(c.relogio, &QTimer::timeout, this, [this, id] { esgotou(id); });
    connect(c.resposta, &QNetworkReply::finished, this, [this, id] { terminou(id); });
    connect(c.resposta, &QNetworkReply::downloadProgress, this, [this, id](qint64 recebidos, qint64) {
        auto it = m_chamadas.find(id);
        if (it != m_chamadas.end() && recebidos > TamanhoMaximoResposta && !it->grandeDemais) {
            it->grandeDemais = true;
            // terminou takes the entry out while abort is still running, so the iterator is dead
            // afterwards and must not be used again.
            it->resposta->abort(); // finished follows, with the flag set
        }
    });
    // One span for the whole call: progress does not restart it, so a reply still arriving at the
    // limit is cut off too.
    c.relogio->start(m_tempoLimite);
    m_chamadas.insert(id, c);
    qCDebug(lcRemoting) << "chamada" << id << operacao << "em" << m_endpoint;
    return id;
}

// Closes the books on a call and cuts its signals to this object, returning a copy of the entry.
// deleteLater keeps the reply usable until control is back in the event loop, so callers can still
// abort or read it, but must not keep the pointer longer.
RemoteObject::EmCurso RemoteObject::retira(quint64 id) {
    EmCurso c = m_chamadas.take(id);
    if (c.relogio) {
        c.relogio->stop();
        c.relogio->deleteLater();
    }
    if (c.resposta) {
        c.resposta->disconnect(this);
        c.resposta->deleteLater();
    }
    return c;
}

// retira goes before abort because abort emits finished; still connected, that would deliver a
// fault for a call just given up. An id that is unknown or already over does nothing.
void RemoteObject::abandona(quint64 id) {
    if (!m_chamadas.contains(id))
        return;
    EmCurso c = retira(id);
    if (c.resposta)
        c.resposta->abort();
}

void RemoteObject::abandonaTodas() {
    // A copy of the keys, because abandona removes entries during the loop.
    const auto ids = m_chamadas.keys();
    for (quint64 id : ids)
        abandona(id);
}

// The reply is already disconnected when it is aborted, so this time-out is the only fault
// reported. The default 30000 ms reads as 30 seconds in the text.
void RemoteObject::esgotou(quint64 id) {
    if (!m_chamadas.contains(id))
        return;
    EmCurso c = retira(id);
    c.resposta->abort();
    FalhaRemota f{QString::fromLatin1(FalhaRemota::TempoEsgotado),
                  QStringLiteral("O servidor %1 não respondeu em %2 segundos.")
                      .arg(m_endpoint)
                      .arg(m_tempoLimite / 1000.0, 0, 'g', 3),
                  {}};
    entrega(c.operacao, id, nullptr, &f);
}

namespace {
// Code and text come from two parallel switches: a case added to one needs its twin in the other.
FalhaRemota falhaDeTransporte(QNetworkReply* r, const QString& endpoint) {
    const QString codigo = [&] {
        switch (r->error()) {
        case QNetworkReply::ConnectionRefusedError: return FalhaRemota::ConexaoRecusada;
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::ContentReSendError: // closed before the reply, and not sent again
            return FalhaRemota::ConexaoEncerrada;
        case QNetworkReply::HostNotFoundError: return FalhaRemota::HostDesconhecido;
        default: return FalhaRemota::FalhaRede;
        }
    }();
    const QString texto = [&] {
        switch (r->error()) {
        case QNetworkReply::ConnectionRefusedError: return QStringLiteral("Conexão recusada por %1.");
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::ContentReSendError:
            return QStringLiteral("O servidor %1 encerrou a conexão sem responder.");
        case QNetworkReply::HostNotFoundError: return QStringLiteral("Servidor não encontrado: %1.");
        default: return QStringLiteral("Falha de comunicação com %1.");
        }
    }();
    // Qt has no words of its own for the request it declined to send again.
    if (r->error() == QNetworkReply::ContentReSendError)
        return {codigo, texto.arg(endpoint), {}};
    // Qt's text is joined on after arg has run, so a percent sign in it cannot be taken for a
    // placeholder.
    return {codigo, texto.arg(endpoint) + QLatin1Char(' ') + r->errorString(), {}};
}
} // namespace

// The order of the checks matters. An oversized reply was aborted by this object and would
// otherwise pass for a network failure. An HTTP error status also sets error(), so the status is
// judged first to keep its own code. A connection lost before any status, or in the middle of a
// 200 reply, is left to falhaDeTransporte.
void RemoteObject::terminou(quint64 id) {
    if (!m_chamadas.contains(id))
        return;
    EmCurso c = retira(id);
    QNetworkReply* r = c.resposta;
    const QVariant status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (c.grandeDemais) {
        FalhaRemota f{QString::fromLatin1(FalhaRemota::RespostaGrande),
                      QStringLiteral("A resposta de %1 passa de %2 MB.").arg(m_endpoint).arg(TamanhoMaximoResposta >> 20),
                      {}};
        entrega(c.operacao, id, nullptr, &f);
        return;
    }
    if (status.isValid() && status.toInt() != 200) {
        FalhaRemota f{QString::fromLatin1(FalhaRemota::StatusHttp),
                      QStringLiteral("O servidor %1 respondeu HTTP %2 %3.")
                          .arg(m_endpoint)
                          .arg(status.toInt())
                          .arg(r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
                          .trimmed(),
                      {}};
        entrega(c.operacao, id, nullptr, &f);
        return;
    }
    if (r->error() != QNetworkReply::NoError) {
        const FalhaRemota f = falhaDeTransporte(r, m_endpoint);
        entrega(c.operacao, id, nullptr, &f);
        return;
    }
    Amf::Resposta resposta;
    try {
        resposta = Amf::interpretaResposta(r->readAll(), c.numero);
    } catch (const std::bad_alloc&) {
        // The body itself did not fit; the decoder turns its own failures into faults.
        resposta.falha = {QString::fromLatin1(FalhaRemota::RespostaGrande),
                          QStringLiteral("A resposta de %1 não cabe na memória do aparelho.").arg(m_endpoint), {}};
    }
    if (resposta.sucesso)
        entrega(c.operacao, id, &resposta.resultado, nullptr);
    else
        entrega(c.operacao, id, nullptr, &resposta.falha);
}

// One of valor and erro is set, the other null. The arguments refer to the caller's locals, not to
// m_chamadas or members, so they outlive whatever a listener does to this object.
void RemoteObject::entrega(const QString& operacao, quint64 id, const QVariant* valor, const FalhaRemota* erro) {
    if (erro)
        qCDebug(lcRemoting) << "falha" << id << operacao << erro->codigo;
    // A listener may destroy this object or start another call.
    QPointer<RemoteObject> vivo(this);
    // value() adds nothing for a name never requested through operacao(); such a call is reported
    // by the general signal alone.
    OperacaoRemota* op = m_operacoes.value(operacao);
    if (op) {
        if (valor)
            emit op->resultado(*valor);
        else
            emit op->falha(*erro);
    }
    if (!vivo)
        return;
    if (valor)
        emit resultado(id, operacao, *valor);
    else
        emit falha(id, operacao, *erro);
}
