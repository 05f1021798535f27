/*
 * Plays the company's server for data a device exports: it parses the INSERT statements received,
 * keeps their rows in memory under codes it hands out, and writes them back as SQL for the
 * device's local tables. recebe() runs each statement through interpreta() and updates the stored
 * customers, orders and messages; the const methods then turn that store into statements, with
 * columns and literals fitted to the local schema. The store and its counters outlive one call,
 * which is how a row sent again is recognised by its stamp. Within one export the order matters:
 * customers, then their orders, then the items.
 */
#include "RecebidosEmpresa.h"

#include "controllers/Esquema.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>

namespace {
using Linha = RecebidosEmpresa::Linha;

// One column of a local table; `numerica` decides whether literalLocal() may write a value without
// quotes.
struct Coluna {
    QString nome;
    bool numerica = false;
};

// The local layout of a table, read from the schema the device creates.
const QList<Coluna>& colunasLocais(const QString& tabela) {
    // Built once, on the first call, and then shared. Column names are compared as the schema
    // spells them, while interpreta() upper-cases the received ones, so the two meet only where
    // the schema uses capitals.
    static const QHash<QString, QList<Coluna>> porTabela = [] {
        QHash<QString, QList<Coluna>> r;
        static const QRegularExpression cria(QStringLiteral(R"(^CREATE TABLE IF NOT EXISTS (\w+) \((.*)\)$)"));
        static const QRegularExpression numerico(QStringLiteral("INT|DOUBLE|REAL|NUM"),
                                                 QRegularExpression::CaseInsensitiveOption);
        for (const QString& c : Esquema::criacao()) {
            const auto m = cria.match(c);
            if (!m.hasMatch())
                continue;
            QList<Coluna> colunas;
            int nivel = 0;
            QString parte;
            // The comma added at the end makes the loop flush the last column the same way as the
            // others.
            const QString corpo = m.captured(2) + QLatin1Char(',');
            for (QChar ch : corpo) {
                // Only a comma outside parentheses ends a column. In "A INT, B NUMERIC(10,2),
                // PRIMARY KEY (A, B)" the type of B stays whole, and the key clause comes out as
                // one part, dropped because its first word is PRIMARY.
                if (ch == QLatin1Char(',') && nivel == 0) {
                    const QStringList palavras = parte.simplified().split(QLatin1Char(' '));
                    if (palavras.size() >= 2 && palavras[0] != QLatin1String("PRIMARY"))
                        colunas.append({palavras[0], numerico.match(palavras[1]).hasMatch()});
                    parte.clear();
                    continue;
                }
                nivel += ch == QLatin1Char('(') ? 1 : ch == QLatin1Char(')') ? -1 : 0;
                parte += ch;
            }
            r.insert(m.captured(1), colunas);
        }
        return r;
    }();
    // Static because the function returns a reference: an unknown table needs an empty list that
    // outlives the call.
    static const QList<Coluna> nenhuma;
    const auto it = porTabela.constFind(tabela);
    return it == porTabela.cend() ? nenhuma : *it;
}

// Quotes a value for SQL by doubling its inner quotes: O'K becomes 'O''K'. It is the reverse of
// what interpreta() does when it reads a string.
QString texto(const QString& v) {
    return QLatin1Char('\'') + QString(v).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

// A value as the server received it, written back for the local column: numbers with a decimal
// point, dates as the database stores them, an empty value as NULL.
QString literalLocal(const Coluna& c, const QString& v) {
    if (v.isEmpty())
        return QStringLiteral("NULL");
    if (c.numerica) {
        // "12,50" goes out as 12.50. A value that still does not parse as a number is written as
        // quoted text, with its comma as received.
        const QString ponto = QString(v).replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        ponto.toDouble(&ok);
        return ok ? ponto : texto(v);
    }
    // Only a whole dd/MM/yyyy value in a column whose name starts with DAT is turned into
    // yyyy-MM-dd; anything else falls through to plain text.
    static const QRegularExpression data(QStringLiteral(R"(^(\d{2})/(\d{2})/(\d{4})$)"));
    if (c.nome.startsWith(QLatin1String("DAT")))
        if (const auto m = data.match(v); m.hasMatch())
            return texto(m.captured(3) + QLatin1Char('-') + m.captured(2) + QLatin1Char('-') + m.captured(1));
    return texto(v);
}

// An insert of the local dialect holding the row's values that the local table has a column for.
QString insercao(const QString& tabela, const Linha& linha) {
    QStringList nomes, valores;
    // Walks the local columns rather than the row, so the output follows the schema's order and
    // received columns the device does not have are left out.
    for (const Coluna& c : colunasLocais(tabela))
        if (linha.contains(c.nome)) {
            nomes << c.nome;
            valores << literalLocal(c, linha.value(c.nome));
        }
    // A single arg() call fills the three places in one pass, so a value that itself contains "%2"
    // is not taken for a placeholder.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(tabela, nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
}

// Reads a code leniently: the fraction is cut off ("12,7" gives 12), and empty or non-numeric text
// gives 0, which recebe() treats as "no company code yet".
int inteiro(const QString& v) {
    return QString(v).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// An empty value counts as missing here, the same as an absent column.
void defineSeFalta(Linha& l, const QString& coluna, const QString& valor) {
    if (l.value(coluna).isEmpty())
        l.insert(coluna, valor);
}
} // namespace

// Splits one INSERT into table name and column/value pairs, with table and column names in
// capitals. The regular expression reads up to the opening parenthesis of VALUES; the values are
// scanned by hand because a quoted string may hold commas, parentheses and doubled quotes. Any
// statement that does not fit gives nullopt, and recebe() skips it.
std::optional<RecebidosEmpresa::Insercao> RecebidosEmpresa::interpreta(const QString& comando) {
    static const QRegularExpression inicio(
        QStringLiteral(R"(^\s*INSERT\s+INTO\s+(\w+)\s*\(([^)]*)\)\s*VALUES\s*\()"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = inicio.match(comando);
    if (!m.hasMatch())
        return std::nullopt;
    QStringList colunas = m.captured(2).split(QLatin1Char(','));
    for (QString& c : colunas)
        c = c.trimmed().toUpper();
    QStringList valores;
    qsizetype i = m.capturedEnd(0);
    const qsizetype n = comando.size();
    auto pulaBrancos = [&] {
        while (i < n && comando[i].isSpace())
            ++i;
    };
    for (;;) {
        pulaBrancos();
        QString v;
        if (i < n && comando[i] == QLatin1Char('\'')) {
            for (++i;; ++i) {
                if (i >= n)
                    return std::nullopt;
                if (comando[i] == QLatin1Char('\'')) {
                    // Two quotes in a row are one quote of the text, not its end: 'O''K' reads as
                    // O'K. Without the look-ahead the string would stop at O.
                    if (i + 1 < n && comando[i + 1] == QLatin1Char('\'')) {
                        v += QLatin1Char('\'');
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                v += comando[i];
            }
        } else {
            // A server expression (a sequence, SYSDATE) or a bare number.
            const qsizetype ini = i;
            // An unquoted value runs to the next comma or closing parenthesis and is kept as its
            // source text, not evaluated. Quoted values, unlike these, keep their outer blanks.
            while (i < n && comando[i] != QLatin1Char(',') && comando[i] != QLatin1Char(')'))
                ++i;
            v = comando.mid(ini, i - ini).trimmed();
        }
        valores << v;
        pulaBrancos();
        if (i >= n)
            return std::nullopt;
        if (comando[i] == QLatin1Char(',')) {
            ++i;
            continue;
        }
        if (comando[i] != QLatin1Char(')'))
            return std::nullopt;
        ++i;
        break;
    }
    pulaBrancos();
    // Rejects anything left after the closing parenthesis, and a value count that differs from the
    // column count, since the pairing below goes by position.
    if (i != n || valores.size() != colunas.size())
        return std::nullopt;
    Insercao r{m.captured(1).toUpper(), {}};
    for (qsizetype k = 0; k < colunas.size(); ++k)
        r.valores.insert(colunas[k], valores[k]);
    return r;
}

// Applies one export to the store, statement by statement. Orders look up codes given to customers
// earlier, and items look up orders already seen in this call, so an item that arrives before its
// order is dropped.
void RecebidosEmpresa::recebe(const QStringList& comandos) {
    // Local to the call, unlike the stamps in m_codigoPorCarimbo: a device number links an order
    // to its customer only within the same export.
    QMap<QString, int> novoPorCodnov; // this export's new customers, by the device's number
    // Positions rather than pointers, because appending to m_pedidos may move its elements.
    QList<qsizetype> pedidosDesta;    // this export's orders, for their items
    QMap<QString, qsizetype> mensagemDesta; // one message to several recipients arrives once each
    for (const QString& comando : comandos) {
        const auto ins = interpreta(comando);
        if (!ins)
            continue;
        Linha l = ins->valores;
        if (ins->tabela == QLatin1String("F510CLI")) {
            const int codigo = inteiro(l.value(QStringLiteral("CODCLI")));
            // Code 0, or STUCLI "N" even with a code, means a customer to register. Code 57 with
            // another STUCLI is a change to customer 57.
            const bool novo = codigo == 0 || l.value(QStringLiteral("STUCLI")) == QLatin1String("N");
            if (!novo) {
                // A change of a customer the company gave the device.
                l.remove(QStringLiteral("STUCLI"));
                bool deles = false;
                for (Linha& k : m_clientes)
                    if (inteiro(k.value(QStringLiteral("CODCLI"))) == codigo) {
                        // Merges column by column: what the change does not mention keeps its
                        // stored value. A customer registered here is updated in place, so
                        // clientes() already gives the new data and no separate UPDATE is
                        // recorded.
                        for (auto it = l.cbegin(); it != l.cend(); ++it)
                            k.insert(it.key(), it.value());
                        deles = true;
                    }
                if (!deles)
                    m_alteracoes.insert(codigo, l);
                continue;
            }
            const QString carimbo = l.value(QStringLiteral("CODNOW"));
            const QString codnov = l.value(QStringLiteral("CODNOV"));
            // The same customer sent again (its stamp known) keeps its code.
            int nosso = carimbo.isEmpty() ? 0 : m_codigoPorCarimbo.value(carimbo);
            // Zero stands for "no code", so the counter must hand out non-zero codes. A customer
            // without a stamp cannot be recognised later and gets a new code each time it is sent.
            if (!nosso) {
                nosso = m_proximoCliente++;
                if (!carimbo.isEmpty())
                    m_codigoPorCarimbo.insert(carimbo, nosso);
            }
            // From here the row carries the company's code. The device's number was copied to
            // `codnov` beforehand, because CODNOV is now overwritten with 0.
            l.insert(QStringLiteral("CODCLI"), QString::number(nosso));
            l.insert(QStringLiteral("CODNOV"), QStringLiteral("0"));
            l.insert(QStringLiteral("STUCLI"), QString());
            bool conhecido = false;
            // A customer sent again replaces its stored row as a whole; it is not added a second
            // time, so clientes() gives it once.
            for (Linha& k : m_clientes)
                if (inteiro(k.value(QStringLiteral("CODCLI"))) == nosso) {
                    k = l;
                    conhecido = true;
                }
            if (!conhecido)
                m_clientes.append(l);
            novoPorCodnov.insert(codnov, nosso);
        } else if (ins->tabela == QLatin1String("F530PDF")) {
            // The customer's stamp is tried first, as it also finds customers of earlier exports;
            // the device's number is the fallback. If neither is known, the order keeps the
            // customer fields it came with.
            if (inteiro(l.value(QStringLiteral("CODCLI"))) == 0) {
                // An order of a customer registered on the device: the company's code for it.
                int nosso = m_codigoPorCarimbo.value(l.value(QStringLiteral("NOWCLI")));
                if (!nosso)
                    nosso = novoPorCodnov.value(l.value(QStringLiteral("CODNOV")));
                if (nosso) {
                    l.insert(QStringLiteral("CODCLI"), QString::number(nosso));
                    l.insert(QStringLiteral("CODNOV"), QStringLiteral("0"));
                    // The customer takes the price table of its order if it has none yet, so the
                    // first order that names one decides. Failing that, clientes() fills in a
                    // default.
                    for (Linha& k : m_clientes)
                        if (inteiro(k.value(QStringLiteral("CODCLI"))) == nosso)
                            defineSeFalta(k, QStringLiteral("CODTAB"), l.value(QStringLiteral("CODTAB")));
                }
            }
            l.insert(QStringLiteral("SITPDF"), QStringLiteral("E"));
            l.insert(QStringLiteral("PDFORC"), QStringLiteral("N"));
            l.insert(QStringLiteral("PDFNOV"), QStringLiteral("N"));
            const QString carimbo = l.value(QStringLiteral("CODNOW"));
            qsizetype k = -1;
            // An order without a stamp matches nothing, so it is appended as new each time it
            // arrives.
            for (qsizetype j = 0; j < m_pedidos.size() && !carimbo.isEmpty(); ++j)
                if (m_pedidos[j].cabecalho.value(QStringLiteral("CODNOW")) == carimbo)
                    k = j;
            if (k >= 0) {
                // Sent again: the same order, with the items that come with it now.
                l.insert(QStringLiteral("CODINT"), m_pedidos[k].cabecalho.value(QStringLiteral("CODINT")));
                // Emptying the items prevents duplicates: an order stored with three items and
                // sent again with two ends up with two, under the same CODINT.
                m_pedidos[k] = {l, {}};
            } else {
                l.insert(QStringLiteral("CODINT"), QString::number(m_proximoPedido++));
                m_pedidos.append({l, {}});
                k = m_pedidos.size() - 1;
            }
            pedidosDesta.append(k);
        } else if (ins->tabela == QLatin1String("F530IPF")) {
            const QString carimbo = l.value(QStringLiteral("CODNOW"));
            qsizetype dono = -1;
            // Searches only the orders of this export, since an unstamped item is matched by order
            // number and company, which an older stored order might share. If several match, the
            // last one wins.
            for (qsizetype k : std::as_const(pedidosDesta)) {
                const Linha& c = m_pedidos[k].cabecalho;
                const bool mesmo = carimbo.isEmpty()
                                       ? c.value(QStringLiteral("CODPDF")) == l.value(QStringLiteral("CODPDF")) &&
                                             c.value(QStringLiteral("CODEMP")) == l.value(QStringLiteral("CODEMP"))
                                       : c.value(QStringLiteral("CODNOW")) == carimbo;
                if (mesmo)
                    dono = k;
            }
            if (dono < 0)
                continue; // items of an order the export did not bring
            // The item takes the internal code of its order, which ties the rows of itens() to
            // those of pedidos().
            l.insert(QStringLiteral("CODINT"), m_pedidos[dono].cabecalho.value(QStringLiteral("CODINT")));
            l.insert(QStringLiteral("SITIPF"), QStringLiteral("E"));
            l.insert(QStringLiteral("PDFNOV"), QStringLiteral("N"));
            l.insert(QStringLiteral("DELITM"), QStringLiteral("N"));
            defineSeFalta(l, QStringLiteral("GERFLX"), QStringLiteral("0"));
            defineSeFalta(l, QStringLiteral("ITMPRM"), QStringLiteral("N"));
            m_pedidos[dono].itens.append(l);
        } else if (ins->tabela == QLatin1String("F599MSG")) {
            // The recipient is taken out of the row because the message is stored once for all of
            // them; it goes to the list that destinatarios() writes out.
            const QString destinatario = l.take(QStringLiteral("USUDES"));
            // The zero character between the parts keeps different messages apart: a title "AB"
            // with text "C" would otherwise give the same key as "A" with "BC".
            const QString chave = QStringList{l.value(QStringLiteral("CODEMP")), l.value(QStringLiteral("USUREM")),
                                              l.value(QStringLiteral("TITMSG")), l.value(QStringLiteral("DESMSG"))}
                                      .join(QChar(0));
            auto it = mensagemDesta.constFind(chave);
            if (it == mensagemDesta.cend()) {
                l.insert(QStringLiteral("CODINT"), QString::number(m_proximaMensagem++));
                // The date is the UTC one, so around midnight it can differ from the local day.
                l.insert(QStringLiteral("DATMSG"), QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate));
                l.insert(QStringLiteral("SITMSG"), QStringLiteral("N"));
                l.insert(QStringLiteral("ENVMSG"), QStringLiteral("E"));
                m_mensagens.append({l, {}});
                // Holds the position in m_mensagens, so the next copy of this message in the
                // export adds only its recipient.
                it = mensagemDesta.insert(chave, m_mensagens.size() - 1);
            }
            QStringList& para = m_mensagens[*it].destinatarios;
            // A recipient repeated for the same message is listed once.
            if (!para.contains(destinatario))
                para.append(destinatario);
        }
    }
}

// Orders come out in the order they first arrived; one sent again keeps its place.
QStringList RecebidosEmpresa::pedidos() const {
    QStringList r;
    for (const Pedido& p : m_pedidos)
        r << insercao(QStringLiteral("F530PDF"), p.cabecalho);
    return r;
}

QStringList RecebidosEmpresa::itens() const {
    QStringList r;
    for (const Pedido& p : m_pedidos)
        for (const Linha& i : p.itens)
            r << insercao(QStringLiteral("F530IPF"), i);
    return r;
}

QStringList RecebidosEmpresa::clientes() const {
    QStringList r;
    // Works on a copy so that the defaults below stay out of the store. Otherwise the default
    // CODTAB would count as filled, and a later order could no longer supply the customer's price
    // table.
    for (Linha l : m_clientes) {
        // What the company fills in for a customer it registers: a person or a company by the
        // number's length, active, no credit used yet, the new customers' price table.
        const qsizetype digitos = QString(l.value(QStringLiteral("CPFCGC"))).remove(QRegularExpression(QStringLiteral("\\D"))).size();
        // Punctuation is stripped before counting: exactly 11 digits gives F, and any other
        // length, an empty number included, gives J.
        defineSeFalta(l, QStringLiteral("TIPPES"), digitos == 11 ? QStringLiteral("F") : QStringLiteral("J"));
        defineSeFalta(l, QStringLiteral("SITCLI"), QStringLiteral("A"));
        defineSeFalta(l, QStringLiteral("LIMCRE"), QStringLiteral("0"));
        defineSeFalta(l, QStringLiteral("ABTCLI"), QStringLiteral("0"));
        defineSeFalta(l, QStringLiteral("ATRCLI"), QStringLiteral("0"));
        defineSeFalta(l, QStringLiteral("EMIAVS"), QStringLiteral("N"));
        defineSeFalta(l, QStringLiteral("CODTAB"), QStringLiteral("1"));
        r << insercao(QStringLiteral("F510CLI"), l);
    }
    return r;
}

// One UPDATE for each changed customer that is not among those registered here. The columns that
// identify the customer are kept out of SET, and CODCLI goes into the WHERE clause instead.
QStringList RecebidosEmpresa::alteracoesDeClientes() const {
    QStringList r;
    for (auto it = m_alteracoes.cbegin(); it != m_alteracoes.cend(); ++it) {
        QStringList sets;
        for (const Coluna& c : colunasLocais(QStringLiteral("F510CLI")))
            if (it->contains(c.nome) && c.nome != QLatin1String("CODCLI") && c.nome != QLatin1String("CODNOV") &&
                c.nome != QLatin1String("CODEMP"))
                sets << c.nome + QStringLiteral(" = ") + literalLocal(c, it->value(c.nome));
        // A change holding nothing but identifying columns, or columns the local table lacks,
        // gives no statement, as an empty SET would be invalid SQL.
        if (!sets.isEmpty())
            r << QStringLiteral("UPDATE F510CLI SET %1 WHERE CODCLI = %2 AND CODNOV = 0")
                     .arg(sets.join(QStringLiteral(", ")))
                     .arg(it.key());
    }
    return r;
}

QStringList RecebidosEmpresa::mensagens() const {
    QStringList r;
    for (const Mensagem& m : m_mensagens)
        r << insercao(QStringLiteral("F599MSG"), m.linha);
    return r;
}

// One row per message and recipient, linked by CODINT to the row that mensagens() gives; a message
// to three people gives one row there and three here.
QStringList RecebidosEmpresa::destinatarios() const {
    QStringList r;
    for (const Mensagem& m : m_mensagens)
        for (const QString& d : m.destinatarios)
            r << insercao(QStringLiteral("F599MDT"), Linha{{QStringLiteral("CODUSU"), d},
                                                          {QStringLiteral("CODEMP"), m.linha.value(QStringLiteral("CODEMP"))},
                                                          {QStringLiteral("CODINT"), m.linha.value(QStringLiteral("CODINT"))}});
    return r;
}
