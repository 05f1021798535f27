/*
 * Collects bytes per socket until a whole HTTP request is in, decodes its AMF body, records the
 * call and answers from a script or from the pluggable source. novaConexao ties each socket to
 * leu, leu cuts out one request and hands it to atende, and atende chooses a Roteiro and sends the
 * reply through responde. The buffers and connection numbers are keyed by socket and dropped when
 * it disconnects. All of it is driven by Qt signals and timers, so the event loop of this object's
 * thread has to run for calls to be answered.
 */
#include "ServidorEmpresa.h"

#include "platform/remoting/Amf.h"
#include "platform/remoting/AmfConstantes.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUuid>
#include <sys/socket.h>

namespace {
// Largest request read; the export of a big device stays far below.
constexpr qsizetype TamanhoMaximoPedido = qsizetype(64) << 20;

QString uuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }
} // namespace

// tipo keeps its default, Resultado. A null value is not sent as null: atende takes it as a
// request to ask the source.
ServidorEmpresa::Roteiro ServidorEmpresa::resultado(const QVariant& valor) {
    Roteiro r;
    r.resultado = valor;
    return r;
}
ServidorEmpresa::Roteiro ServidorEmpresa::falha(const QString& mensagem, const QVariant& codigo,
                                                const QVariant& detalhe) {
    Roteiro r;
    r.tipo = Tipo::Falha;
    r.mensagemFalha = mensagem;
    r.codigoFalha = codigo;
    r.detalheFalha = detalhe;
    return r;
}
ServidorEmpresa::Roteiro ServidorEmpresa::http500() {
    Roteiro r;
    r.tipo = Tipo::Http500;
    return r;
}
ServidorEmpresa::Roteiro ServidorEmpresa::atraso(int ms, const QVariant& valor) {
    Roteiro r;
    r.tipo = Tipo::Atraso;
    r.atrasoMs = ms;
    r.resultado = valor;
    return r;
}
ServidorEmpresa::Roteiro ServidorEmpresa::fechaConexao() {
    Roteiro r;
    r.tipo = Tipo::FechaConexao;
    return r;
}
ServidorEmpresa::Roteiro ServidorEmpresa::reiniciaConexao() {
    Roteiro r;
    r.tipo = Tipo::ReiniciaConexao;
    return r;
}
ServidorEmpresa::Roteiro ServidorEmpresa::lixo(const QByteArray& corpo) {
    Roteiro r;
    r.tipo = Tipo::Lixo;
    r.lixo = corpo;
    return r;
}

ServidorEmpresa::ServidorEmpresa(QObject* parent)
    : QObject(parent) {}

// Aborting the sockets here, while the maps still exist, lets the disconnected handlers work on
// live members.
ServidorEmpresa::~ServidorEmpresa() { para(); }

// A failed listen leaves the addresses opened earlier in service, so a caller can try several and
// read erro() after each refusal.
bool ServidorEmpresa::escuta(const QHostAddress& endereco, quint16 porta) {
    auto* s = new QTcpServer(this);
    if (!s->listen(endereco, porta)) {
        m_erro = QStringLiteral("%1:%2: %3").arg(endereco.toString()).arg(porta).arg(s->errorString());
        delete s;
        return false;
    }
    connect(s, &QTcpServer::newConnection, this, [this, s] { novaConexao(s); });
    m_servidores.append(s);
    return true;
}

// Scripts, recorded calls and the connection count are kept, so after a new escuta() the numbering
// goes on from where it was.
void ServidorEmpresa::para() {
    for (QTcpServer* s : std::as_const(m_servidores)) {
        s->close();
        s->deleteLater();
    }
    m_servidores.clear();
    // A copy of the keys, because abort() emits disconnected at once and that handler removes the
    // socket from m_buffers, which would upset a loop over the map itself.
    const auto sockets = m_buffers.keys();
    for (QTcpSocket* s : sockets)
        s->abort();
    m_buffers.clear();
    m_numeroConexao.clear();
}

void ServidorEmpresa::programa(const QString& operacao, const Roteiro& roteiro) { m_roteiros[operacao] = roteiro; }

void ServidorEmpresa::programaUmaVez(const QString& operacao, const Roteiro& roteiro) {
    m_umaVez[operacao].enqueue(roteiro);
}

// Drops queued one-time scripts as well as standing ones; later calls go to the source.
void ServidorEmpresa::limpaRoteiros() {
    m_roteiros.clear();
    m_umaVez.clear();
}

QStringList ServidorEmpresa::operacoesChamadas() const {
    QStringList l;
    for (const Chamada& c : m_chamadas)
        l.append(c.operacao);
    return l;
}

void ServidorEmpresa::novaConexao(QTcpServer* servidor) {
    // One newConnection signal can stand for several waiting connections, so the queue is drained.
    while (QTcpSocket* s = servidor->nextPendingConnection()) {
        // A pending socket is a child of its QTcpServer and would be deleted with it; from here on
        // it belongs to this object.
        s->setParent(this);
        m_buffers.insert(s, {});
        m_numeroConexao.insert(s, ++m_conexoes);
        connect(s, &QTcpSocket::readyRead, this, [this, s] { leu(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            m_buffers.remove(s);
            m_numeroConexao.remove(s);
            s->deleteLater();
        });
    }
}

// Runs on every arrival of bytes and starts again from the top of the buffer, so a request split
// over many packets needs no parser state: it returns early until headers and body are complete.
void ServidorEmpresa::leu(QTcpSocket* s) {
    auto it = m_buffers.find(s);
    // Without keep-alive the entry is removed once the request is taken, so further bytes on that
    // socket are ignored.
    if (it == m_buffers.end())
        return;
    QByteArray& b = *it;
    b += s->readAll();
    const qsizetype fimCab = b.indexOf("\r\n\r\n");
    if (fimCab < 0) {
        // Headers that have not ended after 64 KiB are given up, which bounds the buffer before
        // any length is known.
        if (b.size() > 64 * 1024)
            s->abort();
        return;
    }
    const QList<QByteArray> linhas = b.left(fimCab).split('\n');
    const QList<QByteArray> pedido = linhas.value(0).trimmed().split(' ');
    qsizetype tamanho = 0;
    QByteArray tipo;
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const QByteArray l = linhas[i].trimmed();
        const qsizetype dp = l.indexOf(':');
        if (dp <= 0)
            continue;
        // HTTP header names are case-insensitive, hence the lower case. A missing or unreadable
        // Content-Length leaves 0, and the request is then taken as having no body.
        const QByteArray nome = l.left(dp).trimmed().toLower();
        if (nome == "content-length")
            tamanho = l.mid(dp + 1).trimmed().toLongLong();
        else if (nome == "content-type")
            tipo = l.mid(dp + 1).trimmed();
    }
    if (tamanho < 0 || tamanho > TamanhoMaximoPedido) {
        responde(s, 413, "Payload Too Large", {}, "text/plain");
        return;
    }
    // The 4 is the blank line's CR LF CR LF. With fimCab 100 and a length of 50, the request is
    // complete at 154 bytes.
    if (b.size() - fimCab - 4 < tamanho)
        return; // the rest of the body is still coming
    // b refers to the entry in m_buffers and must not be used once that entry is removed below.
    // corpo, pedido and tipo are copies, so they stay valid.
    const QByteArray corpo = b.mid(fimCab + 4, tamanho);
    if (m_mantemConexoes)
        b.remove(0, fimCab + 4 + tamanho);
    else
        m_buffers.remove(s); // one request per connection
    if (pedido.value(0) != "POST") {
        responde(s, 405, "Method Not Allowed", {}, "text/plain");
        return;
    }
    QElapsedTimer preparo;
    preparo.start();
    // Requests refused before they are recorded, such as a wrong path or a body that does not
    // decode, leave the count unchanged and so emit no atendida.
    const qsizetype antes = m_chamadas.size();
    atende(s, pedido.value(1), tipo, corpo);
    if (m_chamadas.size() > antes)
        emit atendida(m_chamadas.constLast().operacao, preparo.nsecsElapsed());
}

// Order of choice: the queue of one-time scripts, then the standing script, then a null result
// that sends atende to the source. With A and B queued and C standing, four calls get A, B, C, C.
ServidorEmpresa::Roteiro ServidorEmpresa::roteiroDe(const QString& operacao) {
    auto fila = m_umaVez.find(operacao);
    // An emptied queue stays in the map, so finding the key is not enough to dequeue.
    if (fila != m_umaVez.end() && !fila->isEmpty())
        return fila->dequeue();
    const auto it = m_roteiros.constFind(operacao);
    if (it != m_roteiros.cend())
        return *it;
    Roteiro r;
    r.resultado = QVariant(); // from the source
    return r;
}

void ServidorEmpresa::atende(QTcpSocket* s, const QByteArray& caminho, const QByteArray& tipo,
                              const QByteArray& corpo) {
    if (caminho != Caminho) {
        responde(s, 404, "Not Found", QByteArrayLiteral("<h1>Not Found</h1>"), "text/html");
        return;
    }
    FalhaRemota f;
    const auto pacote = Amf::decodifica(corpo, &f);
    if (!pacote || pacote->mensagens.isEmpty()) {
        responde(s, 400, "Bad Request", f.detalhe.toUtf8(), "text/plain");
        return;
    }
    const Amf::Mensagem& m = pacote->mensagens.first();
    // The call is the first element of the body list. Where the shape differs, these conversions
    // give empty values, so the call is still recorded, with an empty operation name.
    const QVariantMap msg = m.corpo.toList().value(0).toMap();
    Chamada c;
    c.operacao = msg.value(QStringLiteral("operation")).toString();
    c.origem = msg.value(QStringLiteral("source")).toString();
    c.destino = msg.value(QStringLiteral("destination")).toString();
    c.argumentos = msg.value(QStringLiteral("body")).toList();
    c.endereco = s->localAddress().toString();
    c.tipoConteudo = tipo;
    c.conexao = m_numeroConexao.value(s);
    // Recorded and announced before the service check and before a script is chosen: refused calls
    // are listed too, and a directly connected slot can still script the very call it is told
    // about.
    m_chamadas.append(c);
    emit chamadaRecebida(c);

    const QString resposta = m.resposta;
    if (!m_servico.isEmpty() && c.origem != m_servico) {
        responde(s, 200, "OK", falhaAmf(resposta, falha(c.origem + QStringLiteral(" service not found "))));
        return;
    }
    const Roteiro r = roteiroDe(c.operacao);
    // nullopt covers both no source at all and a source that does not know the operation; either
    // becomes the unknown-method fault. A source that returns an empty QVariant inside the
    // optional gives a successful null result.
    auto resultadoDaFonte = [this, c]() -> std::optional<QVariant> {
        if (!m_fonte)
            return std::nullopt;
        return m_fonte(c.operacao, c.argumentos);
    };
    auto semMetodo = [&c] {
        return falha(QStringLiteral("The method  %1 does not exist on service ").arg(c.operacao));
    };
    switch (r.tipo) {
    case Tipo::Resultado:
    case Tipo::Atraso: {
        QByteArray amf;
        if (!r.resultado.isNull()) {
            amf = resultadoAmf(resposta, r.resultado);
        } else if (const auto v = resultadoDaFonte()) {
            amf = resultadoAmf(resposta, *v);
        } else {
            amf = falhaAmf(resposta, semMetodo());
        }
        if (r.tipo == Tipo::Resultado) {
            responde(s, 200, "OK", amf);
        } else {
            // The client may give up during the delay. QPointer turns null if the socket has been
            // deleted, and the state check covers one that is closed but not yet deleted. The
            // reply was encoded before the wait, so its timestamp is that of the call.
            QPointer<QTcpSocket> vivo(s);
            QTimer::singleShot(r.atrasoMs, this, [this, vivo, amf] {
                if (vivo && vivo->state() == QAbstractSocket::ConnectedState)
                    responde(vivo, 200, "OK", amf);
            });
        }
        return;
    }
    case Tipo::Falha: responde(s, 200, "OK", falhaAmf(resposta, r)); return;
    case Tipo::Http500:
        responde(s, 500, "Internal Server Error", QByteArrayLiteral("<h1>500 Internal Server Error</h1>"),
                 "text/html");
        return;
    case Tipo::FechaConexao: s->abort(); return;
    case Tipo::ReiniciaConexao: {
        // Closing with a zero linger time sends RST.
        const linger l{1, 0};
        ::setsockopt(int(s->socketDescriptor()), SOL_SOCKET, SO_LINGER, &l, sizeof l);
        s->abort();
        return;
    }
    case Tipo::Lixo: responde(s, 200, "OK", r.lixo, "text/html"); return;
    }
}

// Content-Length is what tells a keep-alive client where the reply ends, since the connection then
// stays open.
void ServidorEmpresa::responde(QTcpSocket* s, int status, const QByteArray& razao, const QByteArray& corpo,
                               const QByteArray& tipo) {
    QByteArray r = "HTTP/1.1 " + QByteArray::number(status) + ' ' + razao + "\r\n";
    r += "Content-Type: " + tipo + "\r\n";
    r += "Content-Length: " + QByteArray::number(corpo.size()) + "\r\n";
    r += m_mantemConexoes ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    s->write(r);
    s->write(corpo);
    if (!m_mantemConexoes)
        s->disconnectFromHost(); // after the bytes are written
}

// The target is the request's own response name plus a suffix, which is how the client pairs reply
// and call: "/1" is answered at "/1/onResult", and a fault at "/1/onStatus".
QByteArray ServidorEmpresa::resultadoAmf(const QString& resposta, const QVariant& valor) const {
    // As the gateway does: AMF0 packet version 0, an AcknowledgeMessage in AMF3.
    Amf::ObjetoTipado ack{QString::fromLatin1(AmfConstantes::AcknowledgeMessage),
                          {{QStringLiteral("correlationId"), uuid()},
                           {QStringLiteral("messageId"), uuid()},
                           {QStringLiteral("clientId"), uuid()},
                           {QStringLiteral("destination"), QVariant()},
                           {QStringLiteral("body"), valor},
                           {QStringLiteral("timeToLive"), 0},
                           {QStringLiteral("timestamp"), double(QDateTime::currentMSecsSinceEpoch())},
                           {QStringLiteral("headers"), QVariantMap{}}}};
    Amf::Pacote p;
    p.versao = 0;
    p.mensagens.append({resposta + QStringLiteral("/onResult"), QStringLiteral("null"),
                        QVariant::fromValue(Amf::EmAmf3{QVariant::fromValue(ack)}), {}});
    return Amf::codifica(p);
}

// Unlike the result, the typed object is appended without the EmAmf3 wrapper. Faults also travel
// with HTTP 200, so the client learns of them only from the AMF message.
QByteArray ServidorEmpresa::falhaAmf(const QString& resposta, const Roteiro& r) const {
    // As the gateway does: an AMF0 typed ErrorMessage, the code a number, the detail often null.
    Amf::ObjetoTipado erro{QString::fromLatin1(AmfConstantes::ErrorMessage),
                           {{QStringLiteral("correlationId"), uuid()},
                            {QStringLiteral("faultCode"), r.codigoFalha},
                            {QStringLiteral("faultDetail"), r.detalheFalha},
                            {QStringLiteral("faultString"), r.mensagemFalha},
                            {QStringLiteral("rootCause"), QVariant()}}};
    Amf::Pacote p;
    p.versao = 0;
    p.mensagens.append({resposta + QStringLiteral("/onStatus"), QStringLiteral("null"), QVariant::fromValue(erro), {}});
    return Amf::codifica(p);
}
