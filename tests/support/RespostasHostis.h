#pragma once
// Replies that a faulty or hostile gateway could send: small on the wire, huge once decoded.
#include <QByteArray>

namespace RespostasHostis {

// A reply packet to call N whose body is the given AMF3 value.
QByteArray pacote(const QByteArray& valorAmf3, int numero = 1);

// A list whose first element is a text of `tamanho` characters and the rest references to it;
// with porLista, as lists of that many inside a list.
QByteArray textoReferenciado(qsizetype tamanho, qsizetype vezes, qsizetype porLista = 0);
// About `bytes` bytes of one-member objects that all share one traits record, in one list or
// in lists of porLista.
QByteArray objetosComOsMesmosTraits(qsizetype bytes, qsizetype porLista = 0);
// A list of n nulls.
QByteArray listaDeNulos(qsizetype n);
// A reply of about `bytes` bytes of lists of insert texts, the shape of a real import step.
QByteArray listasDeComandos(qsizetype bytes);

} // namespace RespostasHostis
