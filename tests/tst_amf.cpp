// The AMF codec against byte vectors written by hand from the public AMF0/AMF3 format (so that
// an encoder and a decoder that are wrong in the same way cannot agree), against replies
// captured from a PHP gateway, and against broken and truncated input.
#include "platform/remoting/Amf.h"
#include "platform/remoting/AmfConstantes.h"
#include "RespostasHostis.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Hex with spaces, line breaks and "#" comments up to the end of the line.
QByteArray hex(const char* texto) {
    // The comments must go before the white space: a comment ends at its line break, and with the
    // breaks removed first it would swallow all the digits after it.
    QString s = QString::fromLatin1(texto);
    s.remove(QRegularExpression(QStringLiteral("#[^\n]*")));
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    // QByteArray::fromHex skips characters that aren't hex digits, so a typing mistake in a vector
    // makes it shorter instead of failing here.
    return QByteArray::fromHex(s.toLatin1());
}
// Gives the text as hex digits, not as bytes, so that it can be joined with the other digits of a
// vector before the single fromHex around the whole.
QByteArray texto(const char* t) { return QByteArray(t).toHex(); }

// Reads a captured reply stored as hex. A missing file ends the whole program through qFatal,
// since an empty array would otherwise pass for a refused reply in the truncation test.
QByteArray captura(const QString& nome) {
    QFile f(QStringLiteral(TESTS_DATA_DIR "/amf/%1.reply.hex").arg(nome));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("captura ausente");
    return QByteArray::fromHex(f.readAll().trimmed());
}

// A reply packet (version 0, "/1/onResult") around one AMF0 body given in hex.
QByteArray respostaCom(const QByteArray& corpo, const char* alvo = "/1/onResult") {
    // Version 0, no headers, one message.
    QByteArray p = hex("0000 0000 0001");
    const QByteArray a(alvo);
    // The length of the target is two bytes, high byte first. The high one is fixed at zero, so a
    // target may have at most 255 bytes; "/1/onResult" has 11.
    p += char(0) + QByteArray(1, char(a.size())) + a;
    p += hex("0004") + "null";
    const quint32 n = quint32(corpo.size());
    // Four bytes, high byte first. The QByteArray in second place makes the plus signs join bytes;
    // between plain chars they would add numbers.
    p += char(n >> 24) + QByteArray(1, char(n >> 16)) + char(n >> 8) + char(n);
    return p + corpo;
}

// Fixed, so that an encoded call can be compared byte by byte. Its 36 characters give the length
// header 49 in the vectors: 36 * 2 + 1 = 73 = 0x49.
const char* const UuidChamada = "6E9B1A2C-0000-4000-8000-00000000ABCD";

// atualizaDados("1", "150", "1") to the service "Vendas".
QByteArray chamadaEsperada() {
    // In AMF3 a length or count is shifted left and its low bit set to say that the data follows:
    // 39 bytes become 4f. The nine member names come first and their values follow in the same
    // order. String references count every non-empty text so far: the class name is 0, the names
    // are 1 to 9, so the argument "1" is 10 and is written 14 (10 * 2) the second time.
    return QByteArray::fromHex(hex("0003 0000 0001"           // version 3, no headers, one message
               "0004 6e756c6c"            // target "null"
               "0002 2f31"                // response "/1"
               "000000e8"                 // 232 bytes of body
               "0a 00000001"              // AMF0 strict array of one element
               "11"                       // switch to AMF3
               "0a 8113"                  // object, inline traits, 9 sealed members, not dynamic
               "4f").toHex() +            // class name, 39 bytes
           texto("flex.messaging.messages.RemotingMessage") + "09" + texto("body") + "11" +
           texto("clientId") + "17" + texto("destination") + "0f" + texto("headers") + "13" +
           texto("messageId") + "13" + texto("operation") + "0d" + texto("source") + "15" +
           texto("timeToLive") + "13" + texto("timestamp") +
           // body: dense array of 3; the second "1" is string reference 10
           "090701" + "0603" + texto("1") + "0607" + texto("150") + "0614" +
           "01" +                                           // clientId null
           "060d" + texto("amfphp") +                       // destination
           "0a0b01" + "09" + texto("DSId") + "0607" + texto("nil") + "01" + // headers {DSId: "nil"}
           "0649" + texto(UuidChamada) +                    // messageId
           "061b" + texto("atualizaDados") + "060d" + texto("Vendas") +
           "0400" + "0400"); // timeToLive, timestamp
}

// A result whose body uses string, object and traits references.
QByteArray respostaComReferencias() {
    // A clear low bit marks a reference, with the index above it: 0610 is string 8 and 0a04 is
    // object 2. For an object whose low bits are 01 the index is that of earlier traits, so 0a05
    // is a new object with traits 1. The three tables count separately, and changing one value
    // here moves the indices after it.
    return QByteArray::fromHex(
        hex("0000 0000 0001"        // version 0, no headers, one message
            "000b").toHex() + texto("/1/onResult") + "0004" + texto("null") + "0000009b" +
        "11" + "0a23" + // AMF3 object: inline traits, 2 sealed members
        "55" + texto("flex.messaging.messages.AcknowledgeMessage") + // string 0
        "1b" + texto("correlationId") + "09" + texto("body") +        // strings 1, 2
        "0649" + texto("A1B2C3D4-0000-4000-8000-000000000001") +      // string 3
        "090901" +                                                    // body: 4 elements (object 1)
        "0a23" + "0d" + texto("Cidade") + "09" + texto("nome") + "05" + texto("uf") + // object 2, traits 1
        "0607" + texto("RIO") + "0605" + texto("AC") +                // strings 7, 8
        "0a05" +                                                      // object 3 with traits reference 1
        "0615" + QByteArray("S\xc3\x83O PAULO").toHex() + "0610" +    // "AC" by string reference 8
        "0a04" +                                                      // object reference 2
        "090301" + "060e");                                           // ["RIO"] by string reference 7
}

// The gateway's fault form: AMF0 typed object whose faultCode is a number.
QByteArray respostaFalha() {
    // Lengths in AMF0 are plain two-byte counts, not shifted, and the object ends with an empty
    // key and the marker 09. The target is onStatus, as for any failure in AMF0 form.
    return QByteArray::fromHex(
        hex("0000 0000 0001 000b").toHex() + texto("/1/onStatus") + "0004" + texto("null") + "0000007f" +
        "10" + "0024" + texto("flex.messaging.messages.ErrorMessage") +
        "0009" + texto("faultCode") + "00" + "4028000000000000" +          // 12.0
        "000b" + texto("faultString") + "02" + "0012" + texto("Tabela inexistente") +
        "000b" + texto("faultDetail") + "02" + "000f" + texto("F511PRO linha 3") + "000009");
}

// An AMF0 status object, keys in the order the encoder writes them.
QByteArray respostaStatus() {
    // The keys are in alphabetical order because the encoder walks a QVariantMap, which is sorted
    // by key. In any other order the byte comparison in status_amf0 would fail.
    return QByteArray::fromHex(
        hex("0000 0000 0001 000b").toHex() + texto("/1/onStatus") + "0004" + texto("null") + "00000061" +
        "03" + "0004" + texto("code") + "02" + "000c" + texto("Servico.Erro") +
        "000b" + texto("description") + "02" + "0012" + texto("Metodo inexistente") +
        "0007" + texto("details") + "02" + "000b" + texto("gateway.php") +
        "0005" + texto("level") + "02" + "0005" + texto("error") + "000009");
}

// The expected form of a decoded city: a plain map, without the class name the bytes carry.
QVariantMap cidade(const QString& nome, const QString& uf) {
    return {{QStringLiteral("nome"), nome}, {QStringLiteral("uf"), uf}};
}

} // namespace

// Tests both directions of the codec. Encoding is compared with bytes written out by hand, and
// decoding starts from those same bytes or from captures, so neither side is checked only against
// the other. Most decoding goes through interpretaResposta(), whose second argument is the number
// of the call being answered; it gives either a result or a fault with code, message and detail.
// The functions ending in _data supply the rows of the test with the same name.
class TstAmf : public QObject {
    Q_OBJECT
private slots:
    // The message id is set by hand, as everything else in the packet follows from the fields
    // given. Comparing spaced hex makes a difference readable in the failure report.
    void chamada_codificadaByteAByte() {
        Amf::Chamada c;
        c.destino = QStringLiteral("amfphp");
        c.origem = QStringLiteral("Vendas");
        c.operacao = QStringLiteral("atualizaDados");
        c.argumentos = {QStringLiteral("1"), QStringLiteral("150"), QStringLiteral("1")};
        c.idMensagem = QString::fromLatin1(UuidChamada);
        QCOMPARE(Amf::codificaChamada(c).toHex(' '), chamadaEsperada().toHex(' '));
    }

    void chamada_listaDeTextosComoArgumento() {
        Amf::Chamada c;
        c.destino = QStringLiteral("amfphp");
        c.origem = QStringLiteral("Vendas");
        c.operacao = QStringLiteral("comandoExporta");
        // The outer braces are the list of arguments: one argument, which is itself a list of two
        // texts.
        c.argumentos = {QStringList{QStringLiteral("UPDATE A"), QStringLiteral("")}};
        c.idMensagem = QString::fromLatin1(UuidChamada);
        const QByteArray b = Amf::codificaChamada(c);
        // body: an array of one array holding the two texts; the empty text is never a reference
        QVERIFY(b.contains(hex("09 0301 09 0501 0611") + "UPDATE A" + hex("0601 01")));
        // and the packet decodes back to what was sent
        FalhaRemota f;
        const auto p = Amf::decodifica(b, &f);
        QVERIFY2(p, qPrintable(f.detalhe));
        // The body of a call is an AMF0 list with one element, the message object, hence the two
        // value(0). value() gives an empty variant if one is missing, so a wrong shape fails in
        // the comparison and doesn't crash.
        const QVariantMap m = p->mensagens.value(0).corpo.toList().value(0).toMap();
        // A QStringList goes out as an ordinary array and comes back as a QVariantList, since the
        // format keeps no difference between the two.
        QCOMPARE(m.value("body"), QVariant(QVariantList{QVariantList{"UPDATE A", ""}}));
        QCOMPARE(m.value("operation").toString(), QStringLiteral("comandoExporta"));
    }

    // Decodes the vector written by hand instead of the encoder's output, so a mistake shared by
    // both sides would still show.
    void chamada_decodificada() {
        FalhaRemota f;
        const auto p = Amf::decodifica(chamadaEsperada(), &f);
        QVERIFY2(p, qPrintable(f.detalhe));
        QCOMPARE(p->versao, quint16(3));
        QCOMPARE(p->mensagens.size(), 1);
        QCOMPARE(p->mensagens[0].alvo, QStringLiteral("null"));
        QCOMPARE(p->mensagens[0].resposta, QStringLiteral("/1"));
        // One element: the AMF0 list that wraps the message object.
        const QVariantList corpo = p->mensagens[0].corpo.toList();
        QCOMPARE(corpo.size(), 1);
        const QVariantMap m = corpo[0].toMap();
        QCOMPARE(m.value("destination").toString(), QStringLiteral("amfphp"));
        QCOMPARE(m.value("source").toString(), QStringLiteral("Vendas"));
        QCOMPARE(m.value("operation").toString(), QStringLiteral("atualizaDados"));
        QCOMPARE(m.value("messageId").toString(), QString::fromLatin1(UuidChamada));
        QCOMPARE(m.value("body"), QVariant(QVariantList{"1", "150", "1"}));
        QCOMPARE(m.value("headers").toMap(), (QVariantMap{{"DSId", "nil"}}));
        // Both checks are needed: value() also gives a null variant for a missing key, so isNull()
        // alone would accept a message without clientId.
        QVERIFY(m.contains("clientId") && m.value("clientId").isNull());
        QCOMPARE(m.value("timeToLive").toInt(), 0);
    }

    // The result is the body of the acknowledge message, without its envelope. Every reference
    // must come back as a full value: the third city is the first one again, and the last list
    // finds its "RIO" in the table of strings.
    void resultado_comReferencias() {
        const Amf::Resposta r = Amf::interpretaResposta(respostaComReferencias(), 1);
        QVERIFY2(r.sucesso, qPrintable(r.falha.detalhe));
        const QVariantList esperado{cidade("RIO", "AC"), cidade(QStringLiteral("SÃO PAULO"), "AC"),
                                    cidade("RIO", "AC"), QVariantList{"RIO"}};
        QCOMPARE(r.resultado.toList(), esperado);
    }

    // The code arrives as the real number 12.0 and must become the text "12", without decimals.
    // faultDetail goes to detalhe and faultString to mensagem.
    void falha_objetoTipadoAmf0() {
        const Amf::Resposta r = Amf::interpretaResposta(respostaFalha(), 1);
        QVERIFY(!r.sucesso);
        QCOMPARE(r.falha.codigo, QStringLiteral("12"));
        QCOMPARE(r.falha.detalhe, QStringLiteral("F511PRO linha 3"));
        QCOMPARE(r.falha.mensagem, QStringLiteral("Tabela inexistente"));
    }

    // Builds the same fault that the previous test reads, and must give exactly the same bytes.
    // The members keep the order given here, which isn't alphabetical as a map's would be.
    void falha_codificadaByteAByte() {
        Amf::ObjetoTipado erro{QString::fromLatin1(AmfConstantes::ErrorMessage),
                               {{"faultCode", 12.0}, {"faultString", "Tabela inexistente"},
                                {"faultDetail", "F511PRO linha 3"}}};
        Amf::Pacote p;
        p.versao = 0;
        // Target, response and body, in this order.
        p.mensagens.append({"/1/onStatus", "null", QVariant::fromValue(erro), {}});
        QCOMPARE(Amf::codifica(p).toHex(' '), respostaFalha().toHex(' '));
    }

    // An object without a class on onStatus is a fault as well: code, details and description fill
    // codigo, detalhe and mensagem. The second half encodes the same object and expects the same
    // bytes.
    void status_amf0() {
        const Amf::Resposta r = Amf::interpretaResposta(respostaStatus(), 1);
        QVERIFY(!r.sucesso);
        QCOMPARE(r.falha.codigo, QStringLiteral("Servico.Erro"));
        QCOMPARE(r.falha.detalhe, QStringLiteral("gateway.php"));
        QCOMPARE(r.falha.mensagem, QStringLiteral("Metodo inexistente"));

        Amf::Pacote p;
        p.versao = 0;
        p.mensagens.append({"/1/onStatus", "null",
                            QVariantMap{{"code", "Servico.Erro"}, {"description", "Metodo inexistente"},
                                        {"details", "gateway.php"}, {"level", "error"}},
                            {}});
        QCOMPARE(Amf::codifica(p).toHex(' '), respostaStatus().toHex(' '));
    }

    // Values encoded one by one, against bytes written from the format: the U29 integer at the
    // edges of its 1-, 2-, 3- and 4-byte forms, integers outside 29 bits as doubles, lengths of
    // UTF-8 texts in bytes, the empty text never as a reference, AMF0 long strings.
    void valores_codificados_data() {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<bool>("emAmf3");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVariant>("decodificado");
        // Puts the AMF3 switch marker 11 before the bytes. The last argument is for values that
        // change on the way, such as an integer that returns as a real; left out, the value itself
        // is expected back.
        auto amf3 = [](const char* nome, const QVariant& v, const char* h, const QVariant& d = {}) {
            QTest::newRow(nome) << v << true << (hex("11") + hex(h)) << (d.isValid() ? d : v);
        };
        // A U29 holds 7 bits in each byte, with the high bit saying that another follows, so 0x7f
        // still fits in one byte and 0x80 becomes 81 00.
        amf3("u29 0x7f, maior de 1 byte", 0x7F, "04 7f");
        amf3("u29 0x80, menor de 2 bytes", 0x80, "04 8100");
        amf3("u29 0x3fff, maior de 2 bytes", 0x3FFF, "04 ff7f");
        amf3("u29 0x4000, menor de 3 bytes", 0x4000, "04 818000");
        amf3("u29 0x1fffff, maior de 3 bytes", 0x1FFFFF, "04 ffff7f");
        // The fourth byte has no continuation bit and carries 8 bits: 7 + 7 + 7 + 8 = 29. That is
        // why 0x200000 is 80 c0 80 00, with its one set bit in the second byte.
        amf3("u29 0x200000, menor de 4 bytes", 0x200000, "04 80c08000");
        amf3("inteiro maximo de 29 bits", 0x0FFFFFFF, "04 bfffffff");
        // Negative numbers are two's complement in 29 bits: -1 has all of them set, and the
        // minimum, -0x10000000, has just the highest.
        amf3("inteiro -1", -1, "04 ffffffff");
        amf3("inteiro minimo de 29 bits", -0x10000000, "04 c0808000");
        // One above the largest 29-bit integer, 0x0fffffff. It goes out under the marker for reals
        // and comes back as a real, hence the separate expected value.
        amf3("inteiro acima de 29 bits vira real", 0x10000000, "05 41b0000000000000", 268435456.0);
        amf3("inteiro abaixo de 29 bits vira real", qlonglong(-0x10000001), "05 c1b0000001000000", -268435457.0);
        amf3("real", 1.5, "05 3ff8000000000000");
        // Four characters but six bytes, as ç and ã take two each: 6 * 2 + 1 = 13 = 0x0d.
        amf3("texto acentuado, tamanho em bytes", QStringLiteral("Ação"), "06 0d 41c3a7c3a36f");
        // 32 characters, 64 bytes: the length header takes two bytes (0x81 0x01), not one (0x41).
        QTest::newRow("texto acentuado, cabecalho de 2 bytes")
            << QVariant(QString(32, QChar(0xE7))) << true << (hex("11 06 8101") + QByteArray("\xc3\xa7").repeated(32))
            << QVariant(QString(32, QChar(0xE7)));
        // The empty texts are written in full both times and take no place in the table, so "a" is
        // string 0 and its repetition is 0600. Counting the empty text would shift every later
        // reference.
        amf3("texto vazio nunca por referencia", QVariantList{"", "", "a", "a"}, "09 0901 0601 0601 0603 61 0600");
        // Milliseconds since 1970 as a real, in UTC. The 01 before them says that the date is
        // given here and isn't a reference.
        amf3("data", QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC), "08 01 408f400000000000");
        amf3("booleanos e nulo", QVariantList{true, false, QVariant()}, "09 0701 03 02 01");
        // The second object writes 01, a reference to traits 0, in place of the class and member
        // names. The decoder gives plain maps, so the expected value differs from the typed
        // objects that went in.
        amf3("objeto tipado repetido usa referencia de traits",
             QVariantList{QVariant::fromValue(Amf::ObjetoTipado{"C", {{"n", 1}}}),
                          QVariant::fromValue(Amf::ObjetoTipado{"C", {{"n", 2}}})},
             "09 0501 0a 13 0343 036e 0401 0a 01 0402",
             QVariantList{QVariantMap{{"n", 1}}, QVariantMap{{"n", 2}}});

        // Takes finished bytes and not hex digits, because the long text rows are built by
        // repetition.
        auto amf0 = [](const char* nome, const QVariant& v, const QByteArray& b, const QVariant& d = {}) {
            QTest::newRow(nome) << v << false << b << (d.isValid() ? d : v);
        };
        amf0("amf0 texto acentuado, tamanho em bytes", QStringLiteral("Ação"), hex("02 0006 41c3a7c3a36f"));
        // AMF0 has a single number type, a real of eight bytes, so the integer 3 comes back as
        // 3.0.
        amf0("amf0 numero inteiro vai como real", 3, hex("00 4008000000000000"), 3.0);
        // Same real as in AMF3, but followed by two bytes of time zone, written as zero.
        amf0("amf0 data", QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC), hex("0b 408f400000000000 0000"));
        amf0("amf0 lista estrita", QVariantList{"a", QVariant()}, hex("0a 00000002 02 0001 61 05"));
        // The longest text whose length still fits the two bytes of the short form; one byte more
        // needs marker 0c and a length of four bytes.
        amf0("amf0 texto de 65535 bytes", QString(0xFFFF, QLatin1Char('a')), hex("02 ffff") + QByteArray(0xFFFF, 'a'));
        // 32768 characters, 65536 bytes: the byte count decides the long form.
        amf0("amf0 texto longo pelo tamanho em bytes", QString(0x8000, QChar(0xE3)),
             hex("0c 00010000") + QByteArray("\xc3\xa3").repeated(0x8000));
    }
    void valores_codificados() {
        QFETCH(QVariant, valor);
        QFETCH(bool, emAmf3);
        QFETCH(QByteArray, bytes);
        QFETCH(QVariant, decodificado);
        Amf::Pacote p;
        p.versao = 0;
        // EmAmf3 asks the encoder for the switch to AMF3; a bare value is written in AMF0.
        p.mensagens.append({"/1/onResult", "null", emAmf3 ? QVariant::fromValue(Amf::EmAmf3{valor}) : valor, {}});
        const QByteArray esperado = respostaCom(bytes);
        const QByteArray obtido = Amf::codifica(p);
        // The sizes come first, so a wrong length in the rows of 64 KB is reported as two numbers
        // instead of two long dumps.
        QCOMPARE(obtido.size(), esperado.size());
        QCOMPARE(obtido.toHex(' '), esperado.toHex(' '));
        // Decodes the expected bytes, not the encoder's, so the two directions are checked
        // independently.
        const Amf::Resposta r = Amf::interpretaResposta(esperado, 1);
        QVERIFY2(r.sucesso, qPrintable(r.falha.detalhe));
        QCOMPARE(r.resultado, decodificado);
    }

    // Portuguese text in the arguments goes out as UTF-8, its length counted in bytes.
    void chamada_textoAcentuado() {
        Amf::Chamada c;
        c.destino = QStringLiteral("amfphp");
        c.origem = QStringLiteral("Vendas");
        c.operacao = QStringLiteral("atualizaUsuario");
        // The two null strings must go out as empty texts and not as AMF nulls; the decoded list
        // at the end shows "" in both places.
        c.argumentos = {QStringLiteral("JOÃO"), QStringLiteral("çã"), QString(), QStringLiteral("N"), QString()};
        c.idMensagem = QString::fromLatin1(UuidChamada);
        const QByteArray b = Amf::codificaChamada(c);
        // "JOÃO" 5 bytes, "çã" 4 bytes, the empty texts inline, "N" 1 byte
        QVERIFY2(b.contains(hex("09 0b01 060b 4a4fc3834f 0609 c3a7c3a3 0601 0603 4e 0601")), b.toHex(' ').constData());
        // The message length counts bytes too: it ends exactly at the end of the packet.
        const qsizetype inicio = 2 + 2 + 2 + 2 + 4 + 2 + 2;
        // The length field starts at byte 16, after the version, the counts, "null" and "/1". The
        // uchar casts matter where char is signed: a byte from 0x80 up would otherwise spread ones
        // over the higher bits.
        const quint32 n = quint32(uchar(b[inicio])) << 24 | quint32(uchar(b[inicio + 1])) << 16 |
                          quint32(uchar(b[inicio + 2])) << 8 | uchar(b[inicio + 3]);
        // The count leaves out its own four bytes.
        QCOMPARE(qsizetype(n), b.size() - inicio - 4);
        FalhaRemota f;
        const auto p = Amf::decodifica(b, &f);
        QVERIFY2(p, qPrintable(f.detalhe));
        QCOMPARE(p->mensagens.value(0).corpo.toList().value(0).toMap().value("body"),
                 QVariant(QVariantList{QStringLiteral("JOÃO"), QStringLiteral("çã"), "", "N", ""}));
    }

    // Each row is a captured reply. The columns resultado and codigo/detalhe exclude each other: a
    // success leaves the last two empty and a fault leaves the result invalid.
    void capturas_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("sucesso");
        QTest::addColumn<QVariant>("resultado");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("detalhe");
        // The result is a list of lists of statements, and the doubled apostrophe of D''ÁVILA
        // stays doubled: the codec hands over the text without interpreting any SQL.
        QTest::newRow("lista de listas de INSERT")
            << "result-list-of-lists" << true
            << QVariant(QVariantList{
                   QVariantList{QStringLiteral("INSERT INTO F510CID VALUES (1,'RIO BRANCO','AC')"),
                                QStringLiteral("INSERT INTO F510CID VALUES (2,'SÃO PAULO','SP')")},
                   QVariantList{QStringLiteral("INSERT INTO F510CID VALUES (3,'D''ÁVILA','MG')")}})
            << QString() << QString();
        QTest::newRow("texto OK") << "result-text-ok" << true << QVariant(QStringLiteral("OK")) << QString()
                                  << QString();
        // An empty list is a success with a list of size zero, not a null result.
        QTest::newRow("lista vazia") << "result-empty-list" << true << QVariant(QVariantList{}) << QString()
                                     << QString();
        QTest::newRow("excecao do servico") << "fault-server-exception" << false << QVariant() << "0"
                                            << "falha no servidor";
        // The space at the end of the detail belongs to the gateway's text and must be kept.
        QTest::newRow("servico desconhecido") << "fault-unknown-service" << false << QVariant() << "0"
                                              << "NoSuchService service not found ";
    }
    void capturas() {
        QFETCH(QString, nome);
        QFETCH(bool, sucesso);
        QFETCH(QVariant, resultado);
        QFETCH(QString, codigo);
        QFETCH(QString, detalhe);
        const Amf::Resposta r = Amf::interpretaResposta(captura(nome), 1);
        QCOMPARE(r.sucesso, sucesso);
        // The fields of the other outcome aren't compared.
        if (sucesso) {
            QCOMPARE(r.resultado, resultado);
        } else {
            QCOMPARE(r.falha.codigo, codigo);
            QCOMPARE(r.falha.detalhe, detalhe);
        }
    }

    // One AMF0 body (hex) on "/1/onResult", not wrapped in a message object.
    void valores_data() {
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QVariant>("esperado");
        QTest::newRow("amf0 numero") << hex("00 3ff8000000000000") << QVariant(1.5);
        QTest::newRow("amf0 booleano") << hex("01 01") << QVariant(true);
        // Null and undefined, the next row, both give an invalid QVariant; the difference between
        // them is lost on purpose of the comparison here.
        QTest::newRow("amf0 nulo") << hex("05") << QVariant();
        QTest::newRow("amf0 indefinido") << hex("06") << QVariant();
        QTest::newRow("amf0 texto longo") << hex("0c 00000003 616263") << QVariant("abc");
        QTest::newRow("amf0 data") << hex("0b 0000000000000000 0000")
                                   << QVariant(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
        // An array keyed by text becomes a list when its keys are exactly 0 to n-1. Key "1" comes
        // before "0" in these bytes, yet the result is ordered by index: a, b.
        QTest::newRow("amf0 ecma com indices 0..n-1 em qualquer ordem vira lista")
            << hex("08 00000002 0001 31 02 0001 62 0001 30 02 0001 61 000009") << QVariant(QVariantList{"a", "b"});
        QTest::newRow("amf0 ecma com chave de texto vira mapa")
            << hex("08 00000002 0001 30 02 0001 61 0001 78 02 0001 62 000009")
            << QVariant(QVariantMap{{"0", "a"}, {"x", "b"}});
        // Index 1 is missing. A list would move "b" from 2 to 1, so the keys are kept in a map.
        QTest::newRow("amf0 ecma com indice faltando vira mapa")
            << hex("08 00000002 0001 30 02 0001 61 0001 32 02 0001 62 000009")
            << QVariant(QVariantMap{{"0", "a"}, {"2", "b"}});
        // A key counts as an index only in its plain decimal form. " 0" and, in the next row, "00"
        // would convert to zero, but as a list they would lose the key as sent.
        QTest::newRow("amf0 ecma com espaco na chave vira mapa")
            << hex("08 00000001 0002 2030 02 0001 61 000009") << QVariant(QVariantMap{{" 0", "a"}});
        QTest::newRow("amf0 ecma com zero a esquerda vira mapa")
            << hex("08 00000001 0002 3030 02 0001 61 000009") << QVariant(QVariantMap{{"00", "a"}});
        // Reference 1 is the object: the enclosing list took number 0 when it began, before its
        // elements were read.
        QTest::newRow("amf0 lista estrita com referencia a objeto")
            << hex("0a 00000002 03 0001 61 02 0001 78 000009 07 0001")
            << QVariant(QVariantList{QVariantMap{{"a", "x"}}, QVariantMap{{"a", "x"}}});
        QTest::newRow("amf3 inteiro negativo") << hex("11 04 ffffffff") << QVariant(-1);
        QTest::newRow("amf3 inteiro de 4 bytes") << hex("11 04 bfffffff") << QVariant(0x0FFFFFFF);
        QTest::newRow("amf3 inteiro de 2 bytes") << hex("11 04 8100") << QVariant(128);
        QTest::newRow("amf3 real") << hex("11 05 c004000000000000") << QVariant(-2.5);
        QTest::newRow("amf3 falso e verdadeiro") << hex("11 09 0501 02 03") << QVariant(QVariantList{false, true});
        QTest::newRow("amf3 texto vazio") << hex("11 06 01") << QVariant(QString(""));
        // 08 02 refers to object 1. Dates share the table with lists and objects, and the list
        // around them is 0.
        QTest::newRow("amf3 data e referencia a ela")
            << hex("11 09 0501 08 01 0000000000000000 08 02")
            << QVariant(QVariantList{QDateTime::fromMSecsSinceEpoch(0, Qt::UTC),
                                     QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)});
        // 07 announces a class that writes its own content. For this one the content is a single
        // nested value, and that inner list becomes the result, with no wrapper around it.
        QTest::newRow("amf3 array collection") << hex("11 0a 07 43") + QByteArray("flex.messaging.io.ArrayCollection") +
                                                      hex("09 0501 0603 61 0603 62")
                                               << QVariant(QVariantList{"a", "b"});
        // An array with no dense part: pairs of key and value up to the empty key 01. As in AMF0,
        // keys 0 to n-1 in any order make a list.
        QTest::newRow("amf3 associativo com indices vira lista")
            << hex("11 09 01 0331 0603 62 0330 0603 61 01") << QVariant(QVariantList{"a", "b"});
        // The dense part holds one element, index 0, and the key "1" continues it. The keyed pairs
        // come first in the bytes although they follow in the list.
        QTest::newRow("amf3 associativo continua a parte densa")
            << hex("11 09 03 0331 0603 62 01 0603 61") << QVariant(QVariantList{"a", "b"});
        // The key "x" forces a map, so the dense element needs a key of its own and gets its
        // index, "0".
        QTest::newRow("amf3 associativo misto vira mapa")
            << hex("11 09 03 0378 0603 62 01 0603 61") << QVariant(QVariantMap{{"0", "a"}, {"x", "b"}});
        // 0b means inline traits, dynamic, no sealed members; the 01 after it is the empty class
        // name. The name and value pairs then run up to an empty name.
        QTest::newRow("amf3 objeto dinamico anonimo")
            << hex("11 0a 0b 01 0363 04 07 01") << QVariant(QVariantMap{{"c", 7}});
        QTest::newRow("amf3 bytes") << hex("11 0c 05 0102") << QVariant(QByteArray("\x01\x02"));
        // The elements of a vector are plain 32-bit numbers, not U29, so fffffffe is -2. The 00
        // before them is the fixed-length flag.
        QTest::newRow("amf3 vetor de inteiros") << hex("11 0d 05 00 00000001 fffffffe") << QVariant(QVariantList{1, -2});
        // XML arrives as text and isn't parsed, so even an unfinished tag is accepted.
        QTest::newRow("amf3 xml") << hex("11 0b 07 3c612f") << QVariant("<a/");
        // An error object makes the reply a fault only as the body itself. Inside a list it is
        // data, here a map without members.
        QTest::newRow("amf3 erro em AMF3 dentro de lista nao e falha")
            << hex("0a 00000001 11 0a 0b 49") + QByteArray("flex.messaging.messages.ErrorMessage") + hex("01")
            << QVariant(QVariantList{QVariantMap{}});
    }
    void valores() {
        QFETCH(QByteArray, corpo);
        QFETCH(QVariant, esperado);
        const Amf::Resposta r = Amf::interpretaResposta(respostaCom(corpo), 1);
        QVERIFY2(r.sucesso, qPrintable(r.falha.detalhe));
        QCOMPARE(r.resultado, esperado);
    }

    void erroAmf3_ehFalha() {
        // An ErrorMessage behind the AMF3 switch, dynamic members, code as a text.
        const QByteArray corpo = hex("11 0a 0b 49") + QByteArray("flex.messaging.messages.ErrorMessage") +
                                 hex("13") + QByteArray("faultCode") + hex("0623") + QByteArray("Server.Processing") +
                                 hex("17") + QByteArray("faultString") + hex("060d") + QByteArray("falhou") +
                                 hex("17") + QByteArray("faultDetail") + hex("0601") + hex("01");
        // The class of the body decides, not the target: an ErrorMessage on onResult is a fault
        // too.
        for (const char* alvo : {"/1/onStatus", "/1/onResult"}) {
            const Amf::Resposta r = Amf::interpretaResposta(respostaCom(corpo, alvo), 1);
            QVERIFY(!r.sucesso);
            QCOMPARE(r.falha.codigo, QStringLiteral("Server.Processing"));
            QCOMPARE(r.falha.detalhe, QStringLiteral("falhou")); // empty detail: the fault string
        }
    }

    // The capture answers call 1 and is read as the answer to call 2. Accepting it would give one
    // call the data of another, and the detail names the target that was expected.
    void respostaDeOutraChamada_ehFalha() {
        const Amf::Resposta r = Amf::interpretaResposta(captura("result-text-ok"), 2);
        QVERIFY(!r.sucesso);
        QCOMPARE(r.falha.codigo, QString::fromLatin1(FalhaRemota::RespostaInvalida));
        QVERIFY(r.falha.detalhe.contains("/2/onResult"));
    }

    void malformados_data() {
        // The second column is a piece of the fault's detail. All these faults share one code, so
        // the text is what shows that the packet was refused for the intended reason and not for
        // an earlier one.
        QTest::addColumn<QByteArray>("pacote");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("vazio") << QByteArray() << "vazia";
        // The first two bytes are read as the version, so a web page in place of a reply already
        // fails there.
        QTest::newRow("html no lugar de AMF") << QByteArray("<html><body>500</body></html>") << "versão";
        QTest::newRow("texto maior que o resto") << respostaCom(hex("02 ffff 6162")) << "excede";
        QTest::newRow("texto AMF3 maior que o resto") << respostaCom(hex("11 06 ff ff ff 7f")) << "excede";
        // A count of four thousand million with one byte left. It must be checked against the
        // bytes that remain before room is made for the elements; the AMF3 rows below do the same
        // for lists, traits and vectors.
        QTest::newRow("lista estrita enorme") << respostaCom(hex("0a ffffffff 05")) << "excede";
        QTest::newRow("lista AMF3 enorme") << respostaCom(hex("11 09 bfffffff 01 01")) << "excede";
        QTest::newRow("traits com membros demais") << respostaCom(hex("11 0a bfffff f3 01")) << "excede";
        QTest::newRow("vetor enorme") << respostaCom(hex("11 0f bfffffff 00 00")) << "excede";
        // 04 is string reference 2, while the table is still empty.
        QTest::newRow("referencia de texto inexistente") << respostaCom(hex("11 06 04")) << "referência de texto";
        QTest::newRow("referencia de objeto inexistente") << respostaCom(hex("11 0a 02")) << "inexistente";
        QTest::newRow("referencia de traits inexistente") << respostaCom(hex("11 0a 05")) << "traits";
        QTest::newRow("referencia AMF0 inexistente") << respostaCom(hex("07 0000")) << "inexistente";
        // 09 00 is a reference to object 0, the list still being read. Copying it into itself
        // could never finish; the next row is the same case in AMF0.
        QTest::newRow("lista que contem a si mesma") << respostaCom(hex("11 09 03 01 09 00")) << "circular";
        QTest::newRow("objeto AMF0 que contem a si mesmo") << respostaCom(hex("03 0001 61 07 0000 000009"))
                                                           << "circular";
        QTest::newRow("marcador AMF0 desconhecido") << respostaCom(hex("42")) << "marcador AMF0";
        QTest::newRow("marcador AMF3 desconhecido") << respostaCom(hex("11 7f")) << "marcador AMF3";
        QTest::newRow("recordset AMF0") << respostaCom(hex("0e")) << "marcador AMF0";
        // An empty key must be followed by the end marker 09; here a null marker stands in its
        // place.
        QTest::newRow("objeto AMF0 sem fim") << respostaCom(hex("03 0000 05")) << "fim de objeto";
        QTest::newRow("externalizavel desconhecido") << respostaCom(hex("11 0a 07 07 444b53 01")) << "externalizável";
        // The eight bytes are a NaN, which has no moment in time to convert to.
        QTest::newRow("data nao finita") << respostaCom(hex("11 08 01 7ff8000000000000")) << "data";
        QTest::newRow("versao desconhecida") << hex("0007 0000 0000") << "versão";
        QTest::newRow("mensagem sem corpo") << hex("0000 0000 0001 0003 2f3161") << "excede";
        {
            // 200 lists, each holding the next. A recursive reader uses stack for each level, so
            // the depth needs a limit of its own; the packet is only some 600 bytes long.
            QByteArray fundo = hex("11");
            for (int i = 0; i < 200; ++i)
                fundo += hex("09 0301");
            QTest::newRow("aninhamento profundo") << respostaCom(fundo + hex("01")) << "aninhamento";
        }
        {
            // Each list holds the previous one twice: 39 lists describe 2^39 values.
            QByteArray b = hex("11 09 4f 01 09 05 01 0603 61 0600"); // a list of lists; list 1 = ["a", "a"]
            // With list 1 written above, k from 1 to 38 adds lists 2 to 39, the number the header
            // 4f promises (39 * 2 + 1). The highest reference, 38 * 2 = 76, still fits in one U29
            // byte.
            for (char k = 1; k < 39; ++k)
                b += hex("09 05 01") + '\x09' + char(k << 1) + '\x09' + char(k << 1); // [list k, list k]
            QTest::newRow("referencias que se multiplicam") << respostaCom(b) << "expande";
        }
    }
    void malformados() {
        QFETCH(QByteArray, pacote);
        QFETCH(QString, motivo);
        const Amf::Resposta r = Amf::interpretaResposta(pacote, 1);
        QVERIFY(!r.sucesso);
        QCOMPARE(r.falha.codigo, QString::fromLatin1(FalhaRemota::RespostaInvalida));
        QVERIFY2(r.falha.detalhe.contains(motivo), qPrintable(r.falha.detalhe));
    }

    // Few bytes on the wire, far more once decoded: refused by the budget before the memory goes.
    void expansao_ehFalha_data() {
        // The column motivo tells which limit stopped the decoder: the one on decoded bytes or the
        // one on expansion. The same content is tried flat and in lists of a thousand, which are
        // stopped by different limits.
        QTest::addColumn<QByteArray>("pacote");
        QTest::addColumn<QString>("motivo");
        using namespace RespostasHostis;
        QTest::newRow("texto de 1 MB referenciado um milhao de vezes")
            << pacote(textoReferenciado(1 << 20, 1000000)) << "bytes decodificados";
        QTest::newRow("o mesmo em listas de mil")
            << pacote(textoReferenciado(1 << 20, 1000000, 1000)) << "se expande além de";
        QTest::newRow("objetos pequenos com os mesmos traits")
            << pacote(objetosComOsMesmosTraits(8 << 20)) << "bytes decodificados";
        QTest::newRow("os mesmos em listas de mil")
            << pacote(objetosComOsMesmosTraits(8 << 20, 1000)) << "se expande além de";
        // Nothing is shared or repeated by reference here: a null takes one byte on the wire and a
        // whole QVariant in memory.
        QTest::newRow("lista de 20 milhoes de nulos") << pacote(listaDeNulos(20000000)) << "bytes decodificados";
    }
    void expansao_ehFalha() {
        QFETCH(QByteArray, pacote);
        QFETCH(QString, motivo);
        const Amf::Resposta r = Amf::interpretaResposta(pacote, 1);
        QVERIFY(!r.sucesso);
        QCOMPARE(r.falha.codigo, QString::fromLatin1(FalhaRemota::RespostaInvalida));
        QVERIFY2(r.falha.detalhe.contains(motivo), qPrintable(r.falha.detalhe));
    }

    // The counterpart of the refused replies: limits tight enough to stop those must still let a
    // genuine reply of this size through.
    void respostaReal_cabeNoOrcamento() {
        // A large step of statement texts, the same size as the refused replies above.
        const Amf::Resposta r = Amf::interpretaResposta(RespostasHostis::listasDeComandos(8 << 20), 1);
        QVERIFY2(r.sucesso, qPrintable(r.falha.detalhe));
        QVERIFY(r.resultado.toList().size() > 100);
    }

    void semMemoria_ehFalha() {
        // The decoder in a child process whose address space leaves less room than the reply
        // needs once decoded: the allocation failure must come back as a fault.
        const QByteArray resposta = RespostasHostis::listasDeComandos(64 << 20);
        const pid_t filho = fork();
        QVERIFY(filho >= 0);
        if (filho == 0) {
            QFile status(QStringLiteral("/proc/self/status"));
            // VmSize is the address space in use, in kB. It stays 0 if the file can't be read,
            // which is treated below as a failed setup.
            long kb = 0;
            if (status.open(QIODevice::ReadOnly))
                for (const QByteArray& l : status.readAll().split('\n'))
                    if (l.startsWith("VmSize:"))
                        kb = l.mid(7).trimmed().split(' ').value(0).toLong();
            // Room for 32 MB more than the child uses now, against a reply of 64 MB. Without
            // adding the current size the limit could already be exceeded at the start.
            const rlimit limite{rlim_t(kb + 32 * 1024) * 1024, rlim_t(kb + 32 * 1024) * 1024};
            // Code 4 keeps a failed setup apart from the results of the decoding itself.
            if (kb == 0 || setrlimit(RLIMIT_AS, &limite) != 0)
                _exit(4);
            // Stays at 3 if an exception leaves the try block; any normal return replaces it.
            int codigo = 3;
            try {
                const Amf::Resposta r = Amf::interpretaResposta(resposta, 1);
                // Just the RespostaGrande fault gives 0, the code the parent expects.
                codigo = r.sucesso ? 1 : r.falha.codigo == QLatin1String(FalhaRemota::RespostaGrande) ? 0 : 2;
            } catch (...) {
            }
            // _exit and not exit or return: the child is a copy of the test program and must
            // neither run its exit handlers, nor flush the output buffered by the parent, nor go
            // on with the remaining tests.
            _exit(codigo);
        }
        int estado = 0;
        QCOMPARE(waitpid(filho, &estado, 0), filho);
        // A child stopped by a signal has no exit code to read, so this comes first and reports
        // the signal's number.
        QVERIFY2(WIFEXITED(estado), qPrintable(QStringLiteral("sinal %1").arg(WTERMSIG(estado))));
        // 1: decoded within the limit (the test no longer provokes the failure); 2: another
        // fault; 3: an exception escaped.
        QCOMPARE(WEXITSTATUS(estado), 0);
    }

    void falhaDeLeitura_textoAcentuado() {
        // The dictionary's fault names it with its accent.
        const Amf::Resposta r = Amf::interpretaResposta(respostaCom(hex("11 11 ff ff ff 7f 00")), 1);
        QVERIFY(!r.sucesso);
        QVERIFY2(r.falha.detalhe.contains(QStringLiteral("dicionário de")), qPrintable(r.falha.detalhe));
    }

    // Collects captures, hand-written replies and a call, so the cuts fall inside AMF0 and AMF3
    // values, references, typed objects and packet headers alike.
    void truncada_emCadaByte_data() {
        QTest::addColumn<QByteArray>("resposta");
        for (const char* c : {"result-list-of-lists", "result-text-ok", "result-empty-list", "fault-server-exception",
                              "fault-unknown-service"})
            QTest::newRow(c) << captura(QString::fromLatin1(c));
        QTest::newRow("com referencias") << respostaComReferencias();
        QTest::newRow("falha") << respostaFalha();
        QTest::newRow("status") << respostaStatus();
        QTest::newRow("chamada") << chamadaEsperada();
    }
    void truncada_emCadaByte() {
        QFETCH(QByteArray, resposta);
        // From the empty packet to the one lacking its last byte; the full length is left out. A
        // reader that trusted a length or skipped a bounds check would show up at some n.
        for (qsizetype n = 0; n < resposta.size(); ++n) {
            const Amf::Resposta r = Amf::interpretaResposta(resposta.left(n), 1);
            // The message gives the length that was wrongly accepted, as one data row covers many
            // cuts.
            QVERIFY2(!r.sucesso, qPrintable(QStringLiteral("%1 bytes").arg(n)));
            QCOMPARE(r.falha.codigo, QString::fromLatin1(FalhaRemota::RespostaInvalida));
            // The detail must say something at each cut, as the code is the same for all of them.
            QVERIFY(!r.falha.detalhe.isEmpty());
        }
    }
};

// Starts a QCoreApplication without any GUI, so the codec can be tested on a machine without a
// display. The moc file has to follow the class, which is declared in this source.
QTEST_GUILESS_MAIN(TstAmf)
#include "tst_amf.moc"
