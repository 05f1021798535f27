#pragma once
// AMF0/AMF3 codec of the remoting packets: encodes the call packet and reads whatever a PHP
// gateway may send back. Decoding never trusts the bytes: every length is checked against what
// is left, nesting is capped, references may not loop or blow up, and anything malformed ends
// in a FalhaRemota with the byte offset, never in a crash or an endless loop.
// Depends on QtCore alone, so the fuzz target can build it by itself.
#include "platform/remoting/FalhaRemota.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QVariant>
#include <optional>

namespace Amf {

// Decoded values are plain QVariants: null, bool, int (AMF3 integer), double, QString,
// QDateTime (UTC), QByteArray, QVariantList (dense arrays, strict arrays, ECMA or associative
// arrays keyed "0".."n-1", array collections) and QVariantMap (objects, other arrays).

// For encoding only: an object that must go out with a class alias and its members in order.
struct ObjetoTipado {
    QString classe;
    QList<QPair<QString, QVariant>> membros;
};

// For encoding only, in an AMF0 place: the value goes out in AMF3 behind the 0x11 switch.
struct EmAmf3 {
    QVariant valor;
};

struct Cabecalho {
    QString nome;
    bool obrigatorio = false;
    QVariant valor;
};

struct Mensagem {
    QString alvo;     // target, e.g. "null" or "/1/onResult"
    QString resposta; // response URI, e.g. "/1"
    QVariant corpo;
    QString classe; // decoding: class alias of the body when it is a typed object
};

struct Pacote {
    quint16 versao = 3;
    QList<Cabecalho> cabecalhos;
    QList<Mensagem> mensagens;
};

// Limits of the decoder. The decoded size of a reply (estimated as it is read, references
// expanded) may reach OrcamentoPorByte times its size plus OrcamentoMinimo bytes; a reply of
// statement texts takes about twice its size.
inline constexpr int ProfundidadeMaxima = 64;
inline constexpr quint64 OrcamentoPorByte = 4;
inline constexpr quint64 OrcamentoMinimo = quint64(1) << 20;

QByteArray codifica(const Pacote& pacote);
// The packet, or nullopt with *falha filled (code RespostaInvalida).
// Running out of memory while decoding gives nullopt too, with code RespostaGrande.
std::optional<Pacote> decodifica(QByteArrayView bytes, FalhaRemota* falha);

// One remote-object call packet: AMF0 envelope, target "null", response "/N", body a strict
// array of one RemotingMessage in AMF3.
struct Chamada {
    QString destino;   // destination
    QString origem;    // source (the service name)
    QString operacao;  // operation
    QVariantList argumentos; // texts or lists of texts
    QString idMensagem; // messageId, a UUID
    int numeroResposta = 1;
};
QByteArray codificaChamada(const Chamada& chamada);

// What the reply to call number N says: the result, or the fault.
struct Resposta {
    bool sucesso = false;
    QVariant resultado;
    FalhaRemota falha;
};
// Never throws: running out of memory gives a fault with code RespostaGrande.
Resposta interpretaResposta(QByteArrayView bytes, int numeroResposta);

} // namespace Amf

Q_DECLARE_METATYPE(Amf::ObjetoTipado)
Q_DECLARE_METATYPE(Amf::EmAmf3)
