/*
 * Encodes remoting calls as AMF packets and decodes the replies into Qt values. A call goes
 * through codificaChamada, codifica and Escritor; a reply goes through interpretaResposta,
 * decodifica and Leitor, and ends as either a result or a FalhaRemota. Both directions number
 * repeated texts and traits in the order they appear on the wire, so the order in which table
 * entries are added is part of the format. The reader checks lengths against the bytes left and
 * keeps a budget of nodes and decoded bytes, so a malformed reply ends in an error rather than in
 * unbounded memory.
 */
#include "platform/remoting/Amf.h"

#include "platform/remoting/AmfConstantes.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QVariantMap>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

namespace {

// ---------------------------------------------------------------------------------------------
// Decoding

struct ErroLeitura {
    // Thrown by Leitor::erro and caught in Amf::decodifica, which puts both fields into the
    // failure text. posicao is the offset the reader had reached when it noticed the problem, not
    // always the start of the bad value.
    QString motivo;
    qsizetype posicao;
};

// Complex values are kept for references together with the number of nodes they expand to, so
// that a reply made of references to references cannot grow into billions of values for the
// caller to walk.
struct Entrada {
    QVariant valor;
    quint64 nos = 1;
    quint64 bytes = 0;
    // False while the value is still being read. A reference that meets such an entry points to
    // one of its own containers, and referencia refuses it as circular.
    bool pronta = false;
};

// Where the count stood when a value began: what it has grown since is the value's weight.
struct Marca {
    quint64 nos;
    quint64 bytes;
};

// The decoded size of a reply is estimated as it is read, references expanded: every value
// slot, every character of a text (also of a text given by reference), every member of an
// object. A real reply of statement texts comes to about twice its size.
constexpr quint64 CustoValor = sizeof(QVariant);
constexpr quint64 CustoMembro = 96; // a map node with its key and value
constexpr quint64 CustoMapa = 64;

// The shape of an AMF3 object: its class, the names of its fixed members in wire order, and
// whether further name and value pairs follow them. Later objects of the same shape refer to it by
// index.
struct Traits {
    QString classe;
    QStringList membros;
    bool dinamico = false;
    bool externalizavel = false;
};

// A one-pass reader over a buffer it does not own, so the bytes must outlive it. An error leaves
// by exception from any depth, and the reader is not used again afterwards. Both limits grow with
// the input: 1000 bytes allow 16000 + 1048576 = 1064576 nodes.
class Leitor {
public:
    explicit Leitor(QByteArrayView d)
        : m_inicio(reinterpret_cast<const uchar*>(d.data()))
        , m_p(m_inicio)
        , m_fim(m_inicio + d.size())
        // Generous for real replies (which use few references) and still a bound.
        , m_limiteNos(quint64(d.size()) * 16 + (1u << 20))
        , m_limiteBytes(quint64(d.size()) * Amf::OrcamentoPorByte + Amf::OrcamentoMinimo) {}

    Amf::Pacote pacote() {
        Amf::Pacote pk;
        pk.versao = u16();
        if (pk.versao != 0 && pk.versao != 3)
            erro(QStringLiteral("versão de pacote %1 desconhecida").arg(pk.versao));
        const quint16 nc = u16();
        for (quint16 i = 0; i < nc; ++i) {
            Amf::Cabecalho c;
            c.nome = texto16();
            c.obrigatorio = u8() != 0;
            u32(); // length: a hint only, the value is read by its own structure
            // Reference indexes start again at 0 for each header value and message body; a table
            // left from the previous one would shift them.
            m_refs0.clear();
            c.valor = valor0(0, nullptr);
            pk.cabecalhos.append(c);
        }
        const quint16 nm = u16();
        for (quint16 i = 0; i < nm; ++i) {
            Amf::Mensagem m;
            m.alvo = texto16();
            m.resposta = texto16();
            u32();
            m_refs0.clear();
            // The class name is filled in only when the body itself is a typed object, directly or
            // behind the switch to AMF3. interpreta uses it to tell an acknowledgement from an
            // error.
            m.corpo = valor0(0, &m.classe);
            pk.mensagens.append(m);
        }
        return pk;
    }

    qsizetype posicao() const { return m_p - m_inicio; }

private:
    [[noreturn]] void erro(const QString& motivo) const { throw ErroLeitura{motivo, posicao()}; }

    qsizetype resta() const { return m_fim - m_p; }
    // Called before bytes are consumed, so m_p never passes m_fim. The count is 64 bits wide so
    // that products such as n * 8 for a vector of doubles cannot wrap around and slip under the
    // limit.
    void exige(quint64 n, const char* oque) const {
        if (n > quint64(resta()))
            erro(QStringLiteral("%1 de %2 bytes excede os %3 bytes restantes")
                     .arg(QString::fromUtf8(oque))
                     .arg(n)
                     .arg(resta()));
    }
    quint8 u8() {
        exige(1, "leitura");
        return *m_p++;
    }
    quint16 u16() {
        exige(2, "leitura");
        const quint16 v = quint16(m_p[0] << 8 | m_p[1]);
        m_p += 2;
        return v;
    }
    quint32 u32() {
        exige(4, "leitura");
        const quint32 v = quint32(m_p[0]) << 24 | quint32(m_p[1]) << 16 | quint32(m_p[2]) << 8 | m_p[3];
        m_p += 4;
        return v;
    }
    double dbl() {
        exige(8, "leitura");
        // The bytes are gathered into an integer from the most significant down, which makes the
        // result independent of the byte order of the machine: 3F F0 followed by six zero bytes
        // gives 1.0.
        quint64 b = 0;
        for (int i = 0; i < 8; ++i)
            b = b << 8 | m_p[i];
        m_p += 8;
        double d;
        std::memcpy(&d, &b, 8);
        return d;
    }
    QString utf8(quint64 n) {
        exige(n, "texto");
        const QString s = QString::fromUtf8(reinterpret_cast<const char*>(m_p), qsizetype(n));
        m_p += n;
        // Two bytes for each UTF-16 unit of the decoded text, whatever its length on the wire.
        conta(0, quint64(s.size()) * 2);
        return s;
    }
    QString texto16() { return utf8(u16()); }

    void conta(quint64 nos, quint64 bytes) {
        m_nos += nos;
        m_bytes += bytes;
        if (m_nos > m_limiteNos)
            erro(QStringLiteral("a resposta se expande além de %1 valores").arg(m_limiteNos));
        if (m_bytes > m_limiteBytes)
            erro(QStringLiteral("a resposta se expande além de %1 bytes decodificados").arg(m_limiteBytes));
    }
    // Before room for n values is taken: a count within the bytes left may still be far more
    // than the budget allows.
    void reservaLista(QVariantList& l, quint64 n) {
        // Only tests the budget and counts nothing: the elements are counted one by one as valor0
        // or valor3 reads them, and counting here too would charge them twice.
        if (m_bytes + n * CustoValor > m_limiteBytes)
            erro(QStringLiteral("lista de %1 valores excede o limite de %2 bytes decodificados")
                     .arg(n)
                     .arg(m_limiteBytes));
        l.reserve(qsizetype(n));
    }
    Marca medida() const { return {m_nos, m_bytes}; }
    // The entry of a finished value that began at antes (its own slot included).
    Entrada entrada(const QVariant& v, Marca antes) const {
        // The slot of the value was counted before antes was taken, so it is added back. An object
        // with two numbers grows the count by 2 and weighs 3 nodes; each later reference to it
        // charges those 3 again.
        return {v, m_nos - antes.nos + 1, m_bytes - antes.bytes + CustoValor, true};
    }
    // Nested values are read by recursion, so this limit is what keeps a deeply nested reply from
    // exhausting the call stack.
    void profundidade(int prof) const {
        if (prof > Amf::ProfundidadeMaxima)
            erro(QStringLiteral("aninhamento excede %1 níveis").arg(Amf::ProfundidadeMaxima));
    }
    QVariant referencia(const QList<Entrada>& tabela, quint64 indice, const char* tipo) {
        if (indice >= quint64(tabela.size()))
            erro(QStringLiteral("referência %1 %2 inexistente").arg(QLatin1String(tipo)).arg(indice));
        const Entrada& e = tabela[qsizetype(indice)];
        if (!e.pronta)
            erro(QStringLiteral("referência circular %1 %2").arg(QLatin1String(tipo)).arg(indice));
        // Charges the full weight of the value, as if it had been written out again. The budget
        // check thus happens before the caller gets a value that is small in memory but huge to
        // walk.
        conta(e.nos, e.bytes);
        return e.valor;
    }
    static QVariant dataDe(double ms, bool* ok) {
        *ok = std::isfinite(ms) && std::fabs(ms) < 8.64e15;
        // The test has to come before the cast, since converting NaN, infinity or a number too
        // large for qint64 is undefined. The bound is 100 million days of 86400000 milliseconds on
        // either side of 1970.
        if (!*ok)
            return {};
        return QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC);
    }

    // --- AMF0 -------------------------------------------------------------------------------

    QVariant valor0(int prof, QString* classe) {
        // Reads one AMF0 value: a marker byte, then a body whose form depends on it. classe may be
        // null and receives the class name of a typed object; nested values are read with null, so
        // only the outermost class is reported.
        profundidade(prof);
        const quint8 marca = u8();
        conta(1, CustoValor);
        switch (marca) {
        case 0x00: return dbl();
        case 0x01: return u8() != 0;
        case 0x02: return texto16();
        case 0x03: return objeto0(prof, nullptr);
        // Null, undefined and unsupported all become an invalid QVariant, so the caller cannot
        // tell them apart.
        case 0x05:
        case 0x06:
        case 0x0D: return QVariant();
        case 0x07: return referencia(m_refs0, u16(), "AMF0");
        case 0x08: {
            u32(); // count: a hint that PHP gateways do not always keep
            // The index is taken before the members are read, because the format numbers
            // containers by where they begin. It is kept as an index rather than a pointer, since
            // nested values append to the same list and may move it.
            const qsizetype idx = m_refs0.size();
            m_refs0.append(Entrada{});
            const Marca antes = medida();
            QVariantMap mapa = propriedades0(prof);
            // An associative array with keys "0", "1", "2" becomes a list, and so does one with no
            // keys at all. Any other set of keys stays a map.
            QVariant v = listaSeIndices(mapa, 0, {});
            if (!v.isValid())
                v = mapa;
            m_refs0[idx] = entrada(v, antes);
            return v;
        }
        case 0x0A: {
            const quint32 n = u32();
            exige(n, "lista estrita"); // every element takes at least one byte
            const qsizetype idx = m_refs0.size();
            m_refs0.append(Entrada{});
            const Marca antes = medida();
            QVariantList l;
            reservaLista(l, n);
            for (quint32 i = 0; i < n; ++i)
                l.append(valor0(prof + 1, nullptr));
            m_refs0[idx] = entrada(l, antes);
            return l;
        }
        case 0x0B: {
            const double ms = dbl();
            u16(); // time zone: always 0 by the format, ignored
            bool ok;
            QVariant d = dataDe(ms, &ok);
            if (!ok)
                erro(QStringLiteral("data fora do intervalo"));
            return d;
        }
        case 0x0C:
        case 0x0F: return utf8(u32());
        case 0x10: {
            const QString c = texto16();
            if (classe)
                *classe = c;
            return objeto0(prof, &c);
        }
        case 0x11: {
            // Each switch to AMF3 starts with empty AMF3 reference tables.
            Contexto3 salvo = std::move(m_ctx3);
            m_ctx3 = {};
            QVariant v = valor3(prof + 1, classe);
            // The outer tables come back once the AMF3 value ends. If valor3 throws, they are not
            // restored, which does not matter because decoding stops there.
            m_ctx3 = std::move(salvo);
            return v;
        }
        default: erro(QStringLiteral("marcador AMF0 0x%1 inesperado").arg(marca, 2, 16, QLatin1Char('0')));
        }
    }

    // Reads name and value pairs up to an empty name followed by the end marker 0x09. It serves
    // both objects and associative arrays. A repeated name keeps the last value.
    QVariantMap propriedades0(int prof) {
        QVariantMap m;
        conta(0, CustoMapa);
        for (;;) {
            const QString chave = texto16();
            if (chave.isEmpty()) {
                if (u8() != 0x09)
                    erro(QStringLiteral("fim de objeto AMF0 esperado"));
                return m;
            }
            conta(0, CustoMembro);
            m.insert(chave, valor0(prof + 1, nullptr));
        }
    }

    QVariant objeto0(int prof, const QString*) {
        const qsizetype idx = m_refs0.size();
        m_refs0.append(Entrada{});
        const Marca antes = medida();
        QVariant v = propriedades0(prof);
        m_refs0[idx] = entrada(v, antes);
        return v;
    }

    // Keys that are exactly the decimal indexes primeiro..primeiro+n-1 (in any order) turn the
    // associative part into the rest of a list; anything else: an invalid QVariant.
    static QVariant listaSeIndices(const QVariantMap& mapa, qsizetype primeiro, QVariantList densa) {
        const qsizetype n = mapa.size();
        // Positions are filled through this table because the map is sorted as text, where "10"
        // comes before "2".
        QList<const QVariant*> ordem(n, nullptr);
        for (auto it = mapa.cbegin(); it != mapa.cend(); ++it) {
            const QString& k = it.key();
            // Leading zeros are refused, as "01" and "1" would name the same position. Ten digits
            // at most keep the sum below well within qlonglong.
            if (k.isEmpty() || k.size() > 10 || (k.size() > 1 && k.at(0) == QLatin1Char('0')))
                return {};
            qlonglong i = 0;
            for (QChar c : k) {
                if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                    return {};
                i = i * 10 + (c.unicode() - '0');
            }
            i -= primeiro;
            // With n keys, all within 0..n-1 and none repeated, every position is filled, so the
            // loop further down never meets a null pointer.
            if (i < 0 || i >= n || ordem[qsizetype(i)])
                return {};
            ordem[qsizetype(i)] = &it.value();
        }
        densa.reserve(densa.size() + n);
        for (const QVariant* v : ordem)
            densa.append(*v);
        return densa;
    }

    // --- AMF3 -------------------------------------------------------------------------------

    struct Contexto3 {
        // Three separate numberings, as AMF3 requires: an index into one table means nothing in
        // the others.
        QList<QString> textos;
        QList<Entrada> objetos;
        QList<Traits> traits;
    };

    // Reads the variable-length integer of AMF3: seven bits from each of the first three bytes,
    // whose high bit says that more follow, and all eight of a fourth, 29 bits in total. The bytes
    // 81 00 give 1, then 1 << 7 | 0 = 128.
    quint32 u29() {
        quint32 v = 0;
        for (int i = 0; i < 3; ++i) {
            const quint8 b = u8();
            if (!(b & 0x80))
                return v << 7 | b;
            v = v << 7 | (b & 0x7F);
        }
        return v << 8 | u8();
    }

    QString texto3() {
        const quint32 h = u29();
        // The lowest bit separates the two forms: 0 means the rest is an index into the texts seen
        // so far, 1 means it is the length in bytes of a text that follows.
        if (!(h & 1)) {
            const quint32 i = h >> 1;
            if (i >= quint32(m_ctx3.textos.size()))
                erro(QStringLiteral("referência de texto %1 inexistente").arg(i));
            conta(0, quint64(m_ctx3.textos[i].size()) * 2);
            return m_ctx3.textos[i];
        }
        QString s = utf8(h >> 1);
        // The empty text never takes an index. Storing it would shift every later text reference
        // by one.
        if (!s.isEmpty())
            m_ctx3.textos.append(s);
        return s;
    }

    // Reads the U29 header of a referenceable value: the referenced value (true), or the inline
    // length or count in *n (false).
    bool referencia3(QVariant* v, quint32* n) {
        const quint32 h = u29();
        if (!(h & 1)) {
            *v = referencia(m_ctx3.objetos, h >> 1, "AMF3");
            return true;
        }
        *n = h >> 1;
        return false;
    }
    // Claims the next object index with an unfinished entry; conclui3 fills it in. A referenceable
    // value must do this before its contents are read, so that nested values get the following
    // numbers.
    qsizetype reserva3() {
        m_ctx3.objetos.append(Entrada{});
        return m_ctx3.objetos.size() - 1;
    }
    void conclui3(qsizetype idx, const QVariant& v, Marca antes) {
        m_ctx3.objetos[idx] = entrada(v, antes);
    }

    QVariant valor3(int prof, QString* classe) {
        profundidade(prof);
        const quint8 marca = u8();
        conta(1, CustoValor);
        QVariant v;
        quint32 n = 0;
        switch (marca) {
        case 0x00:
        case 0x01: return QVariant();
        case 0x02: return false;
        case 0x03: return true;
        case 0x04: {
            const quint32 u = u29();
            // The 29-bit number is signed, with bit 28 as its sign: 0x1FFFFFFF - 0x20000000 = -1,
            // while 5 stays 5.
            return int(u & 0x10000000 ? qint32(u) - 0x20000000 : qint32(u));
        }
        case 0x05: return dbl();
        case 0x06: return texto3();
        // Both XML forms are handed over as plain text. They are numbered among the objects, not
        // the texts, which is why texto3 cannot read them.
        case 0x07:
        case 0x0B: {
            if (referencia3(&v, &n))
                return v;
            const qsizetype idx = reserva3();
            const Marca antes = medida();
            v = utf8(n);
            conclui3(idx, v, antes);
            return v;
        }
        case 0x08: {
            if (referencia3(&v, &n))
                return v;
            const qsizetype idx = reserva3();
            bool ok;
            v = dataDe(dbl(), &ok);
            if (!ok)
                erro(QStringLiteral("data fora do intervalo"));
            conclui3(idx, v, medida());
            return v;
        }
        case 0x09: return lista3(prof, classe);
        case 0x0A: return objeto3(prof, classe);
        case 0x0C: {
            if (referencia3(&v, &n))
                return v;
            const qsizetype idx = reserva3();
            exige(n, "bytes");
            const Marca antes = medida();
            // The bytes are charged to the budget before they are copied.
            conta(0, n);
            v = QByteArray(reinterpret_cast<const char*>(m_p), n);
            m_p += n;
            conclui3(idx, v, antes);
            return v;
        }
        case 0x0D:
        case 0x0E:
        case 0x0F: {
            if (referencia3(&v, &n))
                return v;
            const qsizetype idx = reserva3();
            const Marca antes = medida();
            u8(); // fixed-length flag
            const int tam = marca == 0x0F ? 8 : 4;
            // The elements have a fixed size, so the whole block is checked and charged at once
            // before the list is reserved; the reads in the loop then cannot run short.
            exige(quint64(n) * tam, "vetor");
            conta(n, quint64(n) * CustoValor);
            QVariantList l;
            l.reserve(n);
            for (quint32 i = 0; i < n; ++i) {
                if (marca == 0x0F)
                    l.append(dbl());
                else if (marca == 0x0D)
                    l.append(int(qint32(u32())));
                else
                    l.append(qlonglong(u32()));
            }
            conclui3(idx, l, antes);
            return l;
        }
        case 0x10: {
            if (referencia3(&v, &n))
                return v;
            const qsizetype idx = reserva3();
            const Marca antes = medida();
            u8();
            // The name is not used but must still be read through texto3: it moves the position
            // and may add an entry to the text table.
            texto3(); // element type name
            exige(n, "vetor");
            QVariantList l;
            reservaLista(l, n);
            for (quint32 i = 0; i < n; ++i)
                l.append(valor3(prof + 1, nullptr));
            conclui3(idx, l, antes);
            return l;
        }
        case 0x11: {
            if (referencia3(&v, &n))
                return v;
            const qsizetype idx = reserva3();
            const Marca antes = medida();
            u8(); // weak keys flag
            // A key and a value take at least one byte each, hence twice the count.
            exige(quint64(n) * 2, "dicionário");
            QVariantMap m;
            conta(0, CustoMapa);
            for (quint32 i = 0; i < n; ++i) {
                // A map needs text keys, so a numeric key 7 becomes "7". Keys with the same text
                // collapse into one entry, the last one read.
                const QString chave = valor3(prof + 1, nullptr).toString();
                conta(0, CustoMembro);
                m.insert(chave, valor3(prof + 1, nullptr));
            }
            conclui3(idx, m, antes);
            return m;
        }
        default: erro(QStringLiteral("marcador AMF3 0x%1 inesperado").arg(marca, 2, 16, QLatin1Char('0')));
        }
    }

    QVariant lista3(int prof, QString*) {
        QVariant v;
        quint32 n = 0;
        if (referencia3(&v, &n))
            return v;
        const qsizetype idx = reserva3();
        const Marca antes = medida();
        QVariantMap assoc;
        // An AMF3 array carries its named part first, closed by an empty name, and then the dense
        // part, whose count was already in the header.
        for (;;) {
            const QString chave = texto3();
            if (chave.isEmpty())
                break;
            conta(0, CustoMembro);
            assoc.insert(chave, valor3(prof + 1, nullptr));
        }
        exige(n, "lista"); // every element takes at least one byte
        QVariantList densa;
        reservaLista(densa, n);
        for (quint32 i = 0; i < n; ++i)
            densa.append(valor3(prof + 1, nullptr));
        if (assoc.isEmpty()) {
            v = std::move(densa);
        } else {
            // Named keys that continue the dense part extend the list: two dense values with keys
            // "2" and "3" give a list of four. With a key such as "a" the result is a map with
            // "0", "1" and "a".
            v = listaSeIndices(assoc, densa.size(), densa);
            if (!v.isValid()) {
                // Moving the dense values into the map costs a node for each, which has not been
                // counted yet.
                conta(0, quint64(densa.size()) * CustoMembro);
                for (qsizetype i = 0; i < densa.size(); ++i)
                    assoc.insert(QString::number(i), densa[i]);
                v = assoc;
            }
        }
        conclui3(idx, v, antes);
        return v;
    }

    QVariant objeto3(int prof, QString* classe) {
        // The header packs several flags. Bit 0 tells an object written here from a reference, bit
        // 1 tells traits written here from a traits index, bit 2 marks an externalizable class and
        // bit 3 a dynamic one; the bits above give the number of fixed members. The value 11,
        // binary 1011, is a new dynamic object without fixed members.
        const quint32 h = u29();
        if (!(h & 1))
            return referencia(m_ctx3.objetos, h >> 1, "AMF3");
        Traits t;
        if (!(h & 2)) {
            const quint32 i = h >> 2;
            if (i >= quint32(m_ctx3.traits.size()))
                erro(QStringLiteral("referência de traits %1 inexistente").arg(i));
            // Copied out of the table because nested objects may add traits and move the list
            // while this shape is still in use.
            t = m_ctx3.traits[i];
        } else if (h & 4) {
            t.externalizavel = true;
            t.classe = texto3();
            m_ctx3.traits.append(t);
        } else {
            t.dinamico = h & 8;
            const quint32 selados = h >> 4;
            t.classe = texto3();
            // Every name takes at least one byte, so a count beyond the bytes left is refused
            // before room for the names is reserved.
            exige(selados, "membros");
            conta(0, quint64(selados) * sizeof(QString));
            t.membros.reserve(selados);
            for (quint32 i = 0; i < selados; ++i)
                t.membros.append(texto3());
            m_ctx3.traits.append(t);
        }
        if (classe)
            *classe = t.classe;
        // The object takes its index after its traits and before its member values, the order in
        // which the writer of the packet counted.
        const qsizetype idx = reserva3();
        const Marca antes = medida();
        QVariant v;
        if (t.externalizavel) {
            // The wrappers carry one value of their own; other externalizable classes have a
            // private wire form that no gateway of ours sends.
            if (t.classe == QLatin1String(AmfConstantes::ArrayCollection) ||
                t.classe == QLatin1String(AmfConstantes::ObjectProxy))
                v = valor3(prof + 1, nullptr);
            else
                erro(QStringLiteral("classe externalizável %1 não suportada").arg(t.classe));
        } else {
            QVariantMap m;
            // All fixed members are charged up front because a short traits reference can stand
            // for many of them.
            conta(0, CustoMapa + quint64(t.membros.size()) * CustoMembro);
            for (const QString& nome : std::as_const(t.membros))
                m.insert(nome, valor3(prof + 1, nullptr));
            // A dynamic object continues with name and value pairs up to an empty name. One that
            // repeats a fixed member replaces its value.
            if (t.dinamico) {
                for (;;) {
                    const QString chave = texto3();
                    if (chave.isEmpty())
                        break;
                    conta(0, CustoMembro);
                    m.insert(chave, valor3(prof + 1, nullptr));
                }
            }
            v = m;
        }
        conclui3(idx, v, antes);
        return v;
    }

    const uchar* m_inicio;
    const uchar* m_p;
    const uchar* m_fim;
    quint64 m_nos = 0;
    quint64 m_limiteNos;
    quint64 m_bytes = 0;
    quint64 m_limiteBytes;
    QList<Entrada> m_refs0;
    Contexto3 m_ctx3;
};

// ---------------------------------------------------------------------------------------------
// Encoding

class Escritor {
public:
    // The buffer is handed out by reference so that codifica can measure it and fill in lengths
    // after the values have been written.
    QByteArray& saida() { return m_b; }

    void u8(quint8 v) { m_b.append(char(v)); }
    void u16(quint16 v) {
        u8(v >> 8);
        u8(v & 0xFF);
    }
    void u32(quint32 v) {
        u16(v >> 16);
        u16(v & 0xFFFF);
    }
    void dbl(double d) {
        quint64 b;
        std::memcpy(&b, &d, 8);
        for (int i = 7; i >= 0; --i)
            u8(quint8(b >> (i * 8)));
    }
    void texto16(const QString& s) {
        // The length field has 16 bits, so the UTF-8 form, not the number of characters, must stay
        // within 65535 bytes. Longer text values take the long form in valor0.
        const QByteArray u = s.toUtf8();
        Q_ASSERT(u.size() <= 0xFFFF);
        u16(quint16(u.size()));
        m_b.append(u);
    }

    void valor0(const QVariant& v) {
        if (v.metaType() == QMetaType::fromType<Amf::EmAmf3>()) {
            u8(0x11);
            // The switch to AMF3 starts with empty tables, as the reader expects at the same
            // marker. Indexes kept from an earlier value would point to nothing on the other side.
            m_ctx = {};
            valor3(v.value<Amf::EmAmf3>().valor);
            return;
        }
        if (v.metaType() == QMetaType::fromType<Amf::ObjetoTipado>()) {
            const auto o = v.value<Amf::ObjetoTipado>();
            u8(0x10);
            texto16(o.classe);
            for (const auto& [k, val] : o.membros) {
                texto16(k);
                valor0(val);
            }
            fim0();
            return;
        }
        switch (v.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr: u8(0x05); return;
        case QMetaType::Bool:
            u8(0x01);
            u8(v.toBool() ? 1 : 0);
            return;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        // AMF0 has one number type, a double, so integers beyond 2^53 may lose their last digits.
        case QMetaType::Double:
            u8(0x00);
            dbl(v.toDouble());
            return;
        case QMetaType::QDateTime:
            u8(0x0B);
            dbl(double(v.toDateTime().toMSecsSinceEpoch()));
            u16(0);
            return;
        case QMetaType::QStringList:
        case QMetaType::QVariantList: {
            const QVariantList l = v.toList();
            u8(0x0A);
            u32(quint32(l.size()));
            for (const QVariant& e : l)
                valor0(e);
            return;
        }
        case QMetaType::QVariantMap: {
            const QVariantMap m = v.toMap();
            u8(0x03);
            for (auto it = m.cbegin(); it != m.cend(); ++it) {
                texto16(it.key());
                valor0(it.value());
            }
            fim0();
            return;
        }
        default: {
            if (v.isNull() && !v.canConvert<QString>()) {
                u8(0x05);
                return;
            }
            const QByteArray u = v.toString().toUtf8();
            // Chooses the marker by the UTF-8 size: up to 65535 bytes a text with a 16-bit length,
            // above that a long text with a 32-bit one.
            if (u.size() <= 0xFFFF) {
                u8(0x02);
                u16(quint16(u.size()));
            } else {
                u8(0x0C);
                u32(quint32(u.size()));
            }
            m_b.append(u);
        }
        }
    }
    void fim0() {
        // An empty name and then 0x09, the pair that propriedades0 looks for.
        u16(0);
        u8(0x09);
    }

    void u29(quint32 v) {
        Q_ASSERT(v < (1u << 29));
        // Uses the fewest bytes that hold the value, most significant group first. 300 is written
        // as 82 2C: 300 >> 7 = 2 with the continuation bit, then 300 & 0x7F = 44. In the four-byte
        // form the last byte carries eight bits, which is why the shifts there are 22, 15 and 8.
        if (v < 0x80) {
            u8(quint8(v));
        } else if (v < 0x4000) {
            u8(quint8(v >> 7 | 0x80));
            u8(quint8(v & 0x7F));
        } else if (v < 0x200000) {
            u8(quint8(v >> 14 | 0x80));
            u8(quint8((v >> 7 & 0x7F) | 0x80));
            u8(quint8(v & 0x7F));
        } else {
            u8(quint8(v >> 22 | 0x80));
            u8(quint8((v >> 15 & 0x7F) | 0x80));
            u8(quint8((v >> 8 & 0x7F) | 0x80));
            u8(quint8(v & 0xFF));
        }
    }
    void texto3(const QString& s) {
        // An inline text of length 0, that is 0 << 1 | 1. It returns before the table is touched,
        // matching the reader, which does not number empty texts either.
        if (s.isEmpty()) {
            u8(0x01);
            return;
        }
        const auto it = m_ctx.textos.constFind(s);
        if (it != m_ctx.textos.cend()) {
            u29(quint32(it.value()) << 1);
            return;
        }
        // The index is the size of the table before the insertion. A new text of 4 bytes gets the
        // header 4 << 1 | 1 = 9; if it was given index 3, its next use is just 3 << 1 = 6.
        m_ctx.textos.insert(s, m_ctx.textos.size());
        const QByteArray u = s.toUtf8();
        u29(quint32(u.size()) << 1 | 1);
        m_b.append(u);
    }
    // Inline traits the first time, a traits reference after.
    void traits3(const QString& classe, const QStringList& membros, bool dinamico) {
        // The key joins class, member names and kind with zero characters between the names, so
        // that members "ab", "c" and "a", "bc" do not count as the same shape.
        const QString chave = classe + QChar(0) + membros.join(QChar(0)) + QLatin1Char(dinamico ? 'd' : 's');
        const auto it = m_ctx.traits.constFind(chave);
        if (it != m_ctx.traits.cend()) {
            u29(quint32(it.value()) << 2 | 1);
            return;
        }
        m_ctx.traits.insert(chave, m_ctx.traits.size());
        // The two low bits say that object and traits are both written here. Nine fixed members,
        // as in the call message, give 9 << 4 | 3 = 147. Member names follow in the order in which
        // the values must be written.
        u29(quint32(membros.size()) << 4 | (dinamico ? 8 : 0) | 3);
        texto3(classe);
        for (const QString& m : membros)
            texto3(m);
    }

    // Writes one AMF3 value. Texts and traits are shared through the tables, but dates, lists,
    // byte arrays and objects are written in full each time, so no object table is needed here.
    void valor3(const QVariant& v) {
        if (v.metaType() == QMetaType::fromType<Amf::EmAmf3>()) {
            valor3(v.value<Amf::EmAmf3>().valor);
            return;
        }
        if (v.metaType() == QMetaType::fromType<Amf::ObjetoTipado>()) {
            const auto o = v.value<Amf::ObjetoTipado>();
            u8(0x0A);
            QStringList nomes;
            for (const auto& m : o.membros)
                nomes.append(m.first);
            // The names go out with the traits; the values then follow without names, so both
            // loops must run over the members in the same order.
            traits3(o.classe, nomes, false);
            for (const auto& m : o.membros)
                valor3(m.second);
            return;
        }
        switch (v.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr: u8(0x01); return;
        case QMetaType::Bool: u8(v.toBool() ? 0x03 : 0x02); return;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: {
            const bool semSinal = v.typeId() == QMetaType::ULongLong;
            // A large unsigned value would turn negative as qlonglong, and 18446744073709551615
            // would be written as -1. Capping it at 2^30, which lies outside the range tested
            // next, sends it to the double branch, where the real value is used.
            const qlonglong i = semSinal ? qlonglong(qMin(v.toULongLong(), quint64(1) << 30)) : v.toLongLong();
            if (i >= -(1 << 28) && i < (1 << 28)) {
                u8(0x04);
                // Keeps the low 29 bits of the two's complement form: -1 becomes 0x1FFFFFFF, which
                // valor3 of the reader turns back into -1.
                u29(quint32(i) & 0x1FFFFFFF);
            } else {
                u8(0x05);
                dbl(v.toDouble());
            }
            return;
        }
        case QMetaType::Double:
            u8(0x05);
            dbl(v.toDouble());
            return;
        case QMetaType::QDateTime:
            u8(0x08);
            u29(1);
            dbl(double(v.toDateTime().toMSecsSinceEpoch()));
            return;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            u8(0x0C);
            u29(quint32(b.size()) << 1 | 1);
            m_b.append(b);
            return;
        }
        case QMetaType::QStringList:
        case QMetaType::QVariantList: {
            const QVariantList l = v.toList();
            u8(0x09);
            u29(quint32(l.size()) << 1 | 1);
            // The named part of the array, empty here: only its closing empty name is written.
            u8(0x01);
            for (const QVariant& e : l)
                valor3(e);
            return;
        }
        case QMetaType::QVariantMap: {
            const QVariantMap m = v.toMap();
            u8(0x0A);
            // A map travels as an object without a class and without fixed members, so all its
            // entries are dynamic pairs closed by an empty name.
            traits3(QString(), {}, true);
            for (auto it = m.cbegin(); it != m.cend(); ++it) {
                texto3(it.key());
                valor3(it.value());
            }
            u8(0x01);
            return;
        }
        default:
            if (v.isNull() && !v.canConvert<QString>()) {
                u8(0x01);
                return;
            }
            u8(0x06);
            texto3(v.toString());
        }
    }

private:
    struct Contexto {
        // Both tables map what was written to its index in order of first appearance.
        QHash<QString, qsizetype> textos;
        QHash<QString, qsizetype> traits;
    };
    QByteArray m_b;
    Contexto m_ctx;
};

// A fault code may come as a number ("0") or as a text.
QString textoDe(const QVariant& v) {
    if (v.typeId() == QMetaType::Double) {
        // AMF0 numbers arrive as doubles, and a code 0 should read "0". The bound of 1e15 keeps
        // the cast to qint64 in range and the digits exact.
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    // A structure has no useful text, so it counts as empty and the fallbacks in falhaDe take
    // over.
    if (v.typeId() == QMetaType::QVariantMap || v.typeId() == QMetaType::QVariantList)
        return QString();
    return v.toString();
}

FalhaRemota falhaDe(const QVariant& corpo) {
    // Gives an empty map when the body is not one; the tests below then fail and the body itself
    // is taken as the message.
    const QVariantMap m = corpo.toMap();
    FalhaRemota f;
    // One of the names is enough to choose this form; those that are absent stay empty and are
    // completed below.
    if (m.contains(QStringLiteral("faultCode")) || m.contains(QStringLiteral("faultString")) ||
        m.contains(QStringLiteral("faultDetail"))) {
        f.codigo = textoDe(m.value(QStringLiteral("faultCode")));
        f.mensagem = textoDe(m.value(QStringLiteral("faultString")));
        f.detalhe = textoDe(m.value(QStringLiteral("faultDetail")));
    } else if (m.contains(QStringLiteral("code")) || m.contains(QStringLiteral("description"))) {
        f.codigo = textoDe(m.value(QStringLiteral("code")));
        f.mensagem = textoDe(m.value(QStringLiteral("description")));
        f.detalhe = textoDe(m.value(QStringLiteral("details")));
    } else {
        f.mensagem = textoDe(corpo);
    }
    // The order of these fallbacks matters: the detail first borrows the message, and the fixed
    // sentence comes in only when there was neither.
    if (f.detalhe.isEmpty())
        f.detalhe = f.mensagem;
    if (f.codigo.isEmpty())
        f.codigo = QString::fromLatin1(FalhaRemota::StatusServidor);
    if (f.detalhe.isEmpty())
        f.detalhe = QStringLiteral("O servidor respondeu com uma falha sem descrição.");
    return f;
}

FalhaRemota invalida(const QString& detalhe) {
    return {QString::fromLatin1(FalhaRemota::RespostaInvalida), detalhe, QString()};
}

FalhaRemota semMemoria(qsizetype bytes) {
    return {QString::fromLatin1(FalhaRemota::RespostaGrande),
            QStringLiteral("A resposta de %1 bytes não cabe na memória do aparelho.").arg(bytes), QString()};
}

} // namespace

QByteArray Amf::codifica(const Pacote& pacote) {
    Escritor e;
    e.u16(pacote.versao);
    e.u16(quint16(pacote.cabecalhos.size()));
    for (const Cabecalho& c : pacote.cabecalhos) {
        e.texto16(c.nome);
        e.u8(c.obrigatorio ? 1 : 0);
        // The length is known only after the value is written, so four zero bytes hold its place.
        // A position is kept rather than a pointer because the buffer moves as it grows.
        const qsizetype inicio = e.saida().size();
        e.u32(0);
        e.valor0(c.valor);
        // The length field does not count itself, hence the 4. A value of 300 bytes fills it with
        // 00 00 01 2C.
        const quint32 n = quint32(e.saida().size() - inicio - 4);
        for (int i = 0; i < 4; ++i)
            e.saida()[inicio + i] = char(n >> (24 - 8 * i));
    }
    e.u16(quint16(pacote.mensagens.size()));
    for (const Mensagem& m : pacote.mensagens) {
        e.texto16(m.alvo);
        e.texto16(m.resposta);
        // Same placeholder as for the headers, here around the message body.
        const qsizetype inicio = e.saida().size();
        e.u32(0);
        e.valor0(m.corpo);
        const quint32 n = quint32(e.saida().size() - inicio - 4);
        for (int i = 0; i < 4; ++i)
            e.saida()[inicio + i] = char(n >> (24 - 8 * i));
    }
    return e.saida();
}

std::optional<Amf::Pacote> Amf::decodifica(QByteArrayView bytes, FalhaRemota* falha) {
    // Either a whole packet or nothing is returned: an error in the last message discards the
    // earlier ones too. falha may be null when the caller does not need the reason.
    try {
        Leitor l(bytes);
        return l.pacote();
    } catch (const std::bad_alloc&) {
        // What was decoded so far is already freed by now.
        if (falha)
            *falha = semMemoria(bytes.size());
        return std::nullopt;
    } catch (const ErroLeitura& e) {
        if (falha)
            *falha = invalida(QStringLiteral("Resposta AMF inválida no byte %1 de %2: %3.")
                                  .arg(e.posicao)
                                  .arg(bytes.size())
                                  .arg(e.motivo));
        return std::nullopt;
    }
}

QByteArray Amf::codificaChamada(const Chamada& c) {
    ObjetoTipado msg;
    msg.classe = QString::fromLatin1(AmfConstantes::RemotingMessage);
    // A list of pairs rather than a map, so that the members go out in exactly this order.
    msg.membros = {
        {QStringLiteral("body"), c.argumentos},
        {QStringLiteral("clientId"), QVariant()},
        {QStringLiteral("destination"), c.destino},
        {QStringLiteral("headers"), QVariantMap{{QStringLiteral("DSId"), QStringLiteral("nil")}}},
        {QStringLiteral("messageId"), c.idMensagem},
        {QStringLiteral("operation"), c.operacao},
        {QStringLiteral("source"), c.origem},
        {QStringLiteral("timeToLive"), 0},
        {QStringLiteral("timestamp"), 0},
    };
    Pacote p;
    p.versao = 3;
    Mensagem m;
    // The packet-level target stays a dummy because the destination and the operation travel
    // inside the message itself.
    m.alvo = QStringLiteral("null");
    // The server builds the target of its reply from this text: "/1" here comes back as
    // "/1/onResult" or "/1/onStatus", which interpreta looks for.
    m.resposta = QStringLiteral("/%1").arg(c.numeroResposta);
    // The body is an AMF0 list of one argument, and the wrapper makes that argument switch to
    // AMF3.
    m.corpo = QVariantList{QVariant::fromValue(EmAmf3{QVariant::fromValue(msg)})};
    p.mensagens.append(m);
    return codifica(p);
}

namespace Amf {
namespace {

Resposta interpreta(QByteArrayView bytes, int numeroResposta) {
    Resposta r;
    if (bytes.isEmpty()) {
        r.falha = invalida(QStringLiteral("Resposta vazia do servidor."));
        return r;
    }
    const auto pacote = decodifica(bytes, &r.falha);
    // decodifica has already written the reason into r.falha.
    if (!pacote)
        return r;
    const QString prefixo = QStringLiteral("/%1/").arg(numeroResposta);
    // Points into the decoded packet, which is not changed and lives until the function returns.
    const Mensagem* achada = nullptr;
    bool status = false;
    for (const Mensagem& m : pacote->mensagens) {
        if (m.alvo == prefixo + QLatin1String("onResult")) {
            achada = &m;
            break;
        }
        if (m.alvo == prefixo + QLatin1String("onStatus")) {
            achada = &m;
            status = true;
            break;
        }
    }
    // A gateway may report an error of the whole request on a bare status target.
    if (!achada) {
        // Runs only after the search for the exact target has failed, so a general status message
        // cannot hide the answer to this call.
        for (const Mensagem& m : pacote->mensagens) {
            if (m.alvo.endsWith(QLatin1String("/onStatus")) || m.alvo == QLatin1String("onStatus")) {
                achada = &m;
                status = true;
                break;
            }
        }
    }
    if (!achada) {
        r.falha = invalida(QStringLiteral("A resposta não traz a mensagem %1onResult nem %1onStatus.").arg(prefixo));
        return r;
    }
    // An error message counts as a failure even when it arrives on the onResult target.
    const bool erro = achada->classe == QLatin1String(AmfConstantes::ErrorMessage);
    if (status || erro) {
        r.falha = falhaDe(achada->corpo);
        return r;
    }
    r.sucesso = true;
    // An acknowledgement is an envelope, and the result is its "body" member, invalid if that is
    // absent. A body of another kind is the result itself.
    if (achada->classe == QLatin1String(AmfConstantes::AcknowledgeMessage))
        r.resultado = achada->corpo.toMap().value(QStringLiteral("body"));
    else
        r.resultado = achada->corpo;
    return r;
}

} // namespace
} // namespace Amf

Amf::Resposta Amf::interpretaResposta(QByteArrayView bytes, int numeroResposta) {
    // decodifica handles running out of memory on its own; this catches the same failure while the
    // decoded packet is being searched and its result copied out.
    try {
        return interpreta(bytes, numeroResposta);
    } catch (const std::bad_alloc&) {
        Resposta r;
        r.falha = semMemoria(bytes.size());
        return r;
    }
}
