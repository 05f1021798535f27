#include "RespostasHostis.h"

#include <QString>

namespace {
QByteArray u29(quint32 v) {
    QByteArray b;
    if (v < 0x80) {
        b += char(v);
    } else if (v < 0x4000) {
        b += char(v >> 7 | 0x80);
        b += char(v & 0x7F);
    } else if (v < 0x200000) {
        b += char(v >> 14 | 0x80);
        b += char((v >> 7 & 0x7F) | 0x80);
        b += char(v & 0x7F);
    } else {
        b += char(v >> 22 | 0x80);
        b += char((v >> 15 & 0x7F) | 0x80);
        b += char((v >> 8 & 0x7F) | 0x80);
        b += char(v & 0xFF);
    }
    return b;
}

// The head of a dense AMF3 list of n elements.
QByteArray lista(qsizetype n) {
    return QByteArray(1, '\x09') + u29(quint32(n) << 1 | 1) + '\x01';
}
} // namespace

namespace RespostasHostis {

QByteArray pacote(const QByteArray& valorAmf3, int numero) {
    const QByteArray alvo = QStringLiteral("/%1/onResult").arg(numero).toLatin1();
    QByteArray p = QByteArray::fromHex("000000000001");
    p += char(0) + QByteArray(1, char(alvo.size())) + alvo;
    p += QByteArray::fromHex("0004") + "null";
    p += QByteArray::fromHex("ffffffff"); // the length is a hint only
    return p + '\x11' + valorAmf3;
}

// n elements, the first one `primeiro` and the others `outro`: in one list, or in lists of
// porLista elements inside an outer list.
QByteArray elementos(qsizetype n, qsizetype porLista, const QByteArray& primeiro, const QByteArray& outro) {
    const qsizetype tamanhoLista = porLista > 0 ? porLista : n;
    QByteArray b = porLista > 0 ? lista((n + porLista - 1) / porLista) : QByteArray();
    for (qsizetype i = 0; i < n; ++i) {
        if (i % tamanhoLista == 0)
            b += lista(qMin(tamanhoLista, n - i));
        b += i == 0 ? primeiro : outro;
    }
    return b;
}

QByteArray textoReferenciado(qsizetype tamanho, qsizetype vezes, qsizetype porLista) {
    return elementos(vezes, porLista, '\x06' + u29(quint32(tamanho) << 1 | 1) + QByteArray(tamanho, 'x'),
                     QByteArrayLiteral("\x06\x00"));
}

QByteArray objetosComOsMesmosTraits(qsizetype bytes, qsizetype porLista) {
    // Traits: anonymous, one sealed member "a"; then traits reference 0. Every a is null.
    return elementos(bytes / 3, porLista, QByteArray::fromHex("0a1301036101"), QByteArray::fromHex("0a0101"));
}

QByteArray listaDeNulos(qsizetype n) {
    return lista(n) + QByteArray(n, '\x01');
}

QByteArray listasDeComandos(qsizetype bytes) {
    // Written byte by byte: building it through QVariants would leave that much freed heap in
    // the process, which a memory limit set afterwards would not see.
    QByteArray corpo;
    qsizetype listas = 0;
    for (int n = 1; corpo.size() < bytes; ++listas) {
        corpo += lista(500);
        for (int i = 0; i < 500; ++i, ++n) {
            const QByteArray c = QStringLiteral("INSERT INTO F511PRO (CODPRO, CODEMP, CODCCU, DESPRO) VALUES (%1, 1, "
                                                "10, 'PRODUTO %1 CAIXA C/ 12 UN')")
                                     .arg(n)
                                     .toUtf8();
            corpo += '\x06' + u29(quint32(c.size()) << 1 | 1) + c;
        }
    }
    return pacote(lista(listas) + corpo);
}

} // namespace RespostasHostis
