#include "controllers/ProdutoController.h"

#include "platform/Formato.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// Whether a condition reads the family (F) or group membership (I) aliases, written in either case
// as the engine reads them.
bool usaAlias(const Filtro& f, QLatin1Char alias) {
    static const QRegularExpression reF(QStringLiteral("(^|[^A-Za-z0-9_.])F\\."),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression reI(QStringLiteral("(^|[^A-Za-z0-9_.])I\\."),
                                        QRegularExpression::CaseInsensitiveOption);
    return (alias == QLatin1Char('F') ? reF : reI).match(f.sql).hasMatch();
}

// The price-table row of a product row: the given table, or the table numbered like the row's
// own business unit.
QString condicaoTabela(std::optional<int> tabela, QVariantList& valores) {
    if (!tabela)
        return QStringLiteral("T.CODTAB = P.CODCCU");
    valores << *tabela;
    return QStringLiteral("T.CODTAB = ?");
}

const QString juncaoTabela = QStringLiteral(
    "CROSS JOIN F511TAB T ON T.CODEMP = P.CODEMP AND T.CODCCU = P.CODCCU AND T.CODPRO = P.CODPRO ");

const QString condicaoComprados = QStringLiteral(
    "P.CODPRO IN (SELECT EIT.CODPRO FROM F530PDF EPD"
    " INNER JOIN F530IPF EIT ON EIT.CODPDF = EPD.CODPDF AND EIT.CODEMP = EPD.CODEMP"
    " AND EIT.CODINT = EPD.CODINT"
    " INNER JOIN F513TRA ETR ON ETR.CODTRA = EPD.CODTRA AND ETR.CODEMP = EPD.CODEMP"
    " WHERE EPD.CODCLI = ? AND ETR.GERBON = 'N')");

} // namespace

Filtro ProdutoController::compradosPeloCliente(int codCli) {
    return Filtro(condicaoComprados, {codCli});
}

void ProdutoController::setDataProvider(std::optional<QList<Produto>> l) {
    esqueceContagem();
    m_dataProvider = std::move(l);
    emit dataProviderChanged();
}

void ProdutoController::setDataProviderComissao(std::optional<QList<Comissao>> l) {
    m_dataProviderComissao = std::move(l);
    emit dataProviderComissaoChanged();
}

namespace {

// The listed rows as keys, in list order: the product row, its table row, the largest band
// discount and today's promotion. Every listed row pairs one product row with one table row (the
// table key is fixed by the product row), so only today's promotions can repeat a product;
// duplicates of a whole row (a family in two groups, two identical promotions) are merged. The
// join order is fixed: the product rows lead, in the description order of their index, and every
// other table is reached by its key, so a page stops reading once it has its rows.
QString sqlChaves(std::optional<int> tabela, const Filtro& filtro, const QString& codEmp, QVariantList& valores) {
    QString sql = QStringLiteral(
        "SELECT DISTINCT P.rowid AS RP, T.rowid AS RT, C.PCTDCT AS PCTDCT, IFNULL(R.PRZMAX, 0) AS PRZMAX, "
        "IFNULL(R.VLRPRM, 0) AS VLRPRM, P.DESPRO AS DESPRO, P.CODPRO AS CODPRO, P.CODCCU AS CODCCU "
        "FROM F511PRO P ") +
                  juncaoTabela +
                  QStringLiteral(
                      "CROSS JOIN F511FAM F ON F.CODFAM = P.CODFAM AND F.CODCCU = P.CODCCU AND F.CODEMP = P.CODEMP "
                      "CROSS JOIN F511IFA I ON I.CODEMP = F.CODEMP AND I.CODCCU = F.CODCCU AND I.CODFAM = F.CODFAM "
                      "CROSS JOIN (SELECT CODEMP, CODCOS, MAX(PCTDCT) AS PCTDCT FROM F512COS GROUP BY CODEMP, CODCOS) C "
                      "ON C.CODCOS = T.CODCOS AND C.CODEMP = T.CODEMP "
                      "LEFT JOIN F511PRM R ON R.CODEMP = T.CODEMP AND R.CODCCU = T.CODCCU AND R.CODPRO = T.CODPRO "
                      "AND DATE(R.DATINI) <= DATE('now', 'localtime') AND DATE(R.DATFIM) >= DATE('now', 'localtime') "
                      "WHERE P.CODEMP = ? AND ");
    valores << codEmp;
    // A customer's purchases are a few products of any catalogue: they are reached by the product
    // key and sorted, rather than found by walking the whole description index (which a page
    // limit would otherwise make the engine prefer).
    const bool porChave = filtro.sql.contains(condicaoComprados);
    sql += condicaoTabela(tabela, valores) + QStringLiteral(" AND ") + filtro.texto() +
           (porChave ? QStringLiteral(" ORDER BY +P.DESPRO, P.CODPRO, P.CODCCU, PRZMAX, VLRPRM")
                     : QStringLiteral(" ORDER BY P.DESPRO, P.CODPRO, P.CODCCU, PRZMAX, VLRPRM"));
    valores += filtro.valores;
    return sql;
}

// The columns of a listed row, over the keys K (RP, RT, PCTDCT, PRZMAX, VLRPRM) and the discount
// factors X. The bought-before mark gathers the customer's product codes once per statement.
const QString colunasProduto = QStringLiteral(
    "SELECT P.CODEMP, P.CODFAM, F.DESFAM, P.CODCCU, P.CODPRO, P.DESPRO, P.UNDPRO, T.PRCVEN AS PRCTAB, "
    "T.NOVPRV, T.SITALT, T.RJTTAB, T.DATALT, P.DISPRO, P.FATPRO, T.DESCOS, "
    "CASE WHEN T.MAXDCT = 0 THEN K.PCTDCT ELSE T.MAXDCT END AS MAXDCT, T.CODCOS, K.PRZMAX, K.VLRPRM, "
    "P.MEDCAP, P.NUMEAN, P.NUMDUN, P.UN1PRO, P.UN2PRO, P.CMPLOG, P.ALTLOG, P.LRGLOG, P.VOLPRO, P.EMPMAX, "
    "P.CXSCAM, P.PESPRO, "
    "ROUND(T.PRCVEN * X.RET * X.OPE, 3) AS PRCVEN, "
    "CASE WHEN P.DESPRO IS NULL OR T.PRCVEN IS NULL OR P.DISPRO IS NULL THEN NULL ELSE "
    "SUBSTR(IFNULL(P.CODPRO, '') || ' - ' || P.DESPRO, 1, 59) END AS LSTPRO, "
    "CASE WHEN X.CLI > 0 AND P.CODPRO IN (SELECT IT.CODPRO FROM F530IPF IT "
    "JOIN F530PDF D ON D.CODPDF = IT.CODPDF AND D.CODEMP = IT.CODEMP AND D.CODINT = IT.CODINT "
    "JOIN F513TRA TR ON TR.CODTRA = D.CODTRA AND TR.CODEMP = D.CODEMP "
    "WHERE D.CODCLI = ? AND TR.GERBON = 'N') THEN 'assets/icons/ultimoPreco.png' ELSE '' END AS IMGPRC ");

// The picker's line of a product: the code and description the query cut, then its price and
// stock as a person reads them. A product without price or stock has no line.
std::optional<QList<Produto>> comTextoDaLista(std::optional<QList<Produto>> l) {
    if (l)
        for (Produto& p : *l)
            if (!p.LSTPRO.isNull())
                p.LSTPRO += QStringLiteral("\nPreço: ") + Formato::preco(p.PRCVEN) +
                            QStringLiteral("               Qtde.Estoque.:") + Formato::quantidade(p.DISPRO);
    return l;
}

// Joins the rows of the keys K; the discount factors are worked out once: both percentages as
// reals, the pick-up one only for "S" and from the first row of the user.
const QString juncoesProduto = QStringLiteral(
    "CROSS JOIN F511PRO P ON P.rowid = K.RP "
    "CROSS JOIN F511TAB T ON T.rowid = K.RT "
    "CROSS JOIN F511FAM F ON F.CODFAM = P.CODFAM AND F.CODCCU = P.CODCCU AND F.CODEMP = P.CODEMP "
    "CROSS JOIN (SELECT "
    "1 - IFNULL(CASE WHEN ? = 'S' THEN (SELECT CAST(U.DESRET AS REAL) FROM F599USU U WHERE U.CODUSU = ? "
    "ORDER BY U.rowid LIMIT 1) END, 0) / 100.0 AS RET, "
    "1 - IFNULL((SELECT CAST(D.PORDES AS REAL) FROM F513DES D WHERE D.CODCON = ? AND D.CODOPE = ? "
    "AND D.CODEMP = ?), 0) / 100.0 AS OPE, "
    "CAST(? AS INTEGER) AS CLI) X ");

// Values bind alike only when they are of one type and equally null: 300 and 300.0, or a null
// and an empty text, compare equal as variants yet give different statements.
bool mesmoValor(const QVariant& a, const QVariant& b) {
    if (a.metaType() != b.metaType())
        return false;
    if (a.metaType().id() == QMetaType::QString && a.toString().isNull() != b.toString().isNull())
        return false;
    if (a.metaType().id() == QMetaType::QByteArray && a.toByteArray().isNull() != b.toByteArray().isNull())
        return false;
    return a == b;
}

} // namespace

bool ProdutoController::Assinatura::operator==(const Assinatura& o) const {
    if (codEmp != o.codEmp || tabela != o.tabela || filtro != o.filtro || estado != o.estado ||
        valores.size() != o.valores.size())
        return false;
    for (qsizetype i = 0; i < valores.size(); ++i)
        if (!mesmoValor(valores.at(i), o.valores.at(i)))
            return false;
    return true;
}

ProdutoController::Assinatura ProdutoController::assinatura(const QString& codEmp, std::optional<int> tabela,
                                                            const Filtro& filtro) {
    Assinatura a{codEmp, tabela, filtro.sql, filtro.valores, {}};
    // Any commit of another connection, any change made through this one, a new schema or a new
    // day (promotions, conditions on dates) makes a remembered list stale.
    QSqlQuery q = executa(QStringLiteral(
        "SELECT DATE('now', 'localtime') || ' ' || DATE('now') || ' ' || (SELECT data_version FROM pragma_data_version) "
        "|| ' ' || (SELECT schema_version FROM pragma_schema_version) || ' ' || total_changes()"));
    if (q.next())
        a.estado = q.value(0).toString();
    return a;
}

ProdutoController::Lista& ProdutoController::listaDe(const QString& codEmp, std::optional<int> tabela,
                                                     const Filtro& filtro) {
    Assinatura a = assinatura(codEmp, tabela, filtro);
    if (m_lista && m_lista->lembrada && m_lista->assinatura == a)
        return *m_lista;
    // A rollback undoes rows without moving the change counters, so what is read inside an open
    // transaction of this connection is not kept for the next call.
    m_geracaoChaves->fetch_add(1);
    m_lista = Lista{std::move(a), {}, false, ContagemPendente, !transacaoAberta()};
    return *m_lista;
}

void ProdutoController::leChaves(Lista& l, const QString& codEmp, std::optional<int> tabela, const Filtro& filtro) {
    QVariantList valores;
    QSqlQuery q = executa(sqlChaves(tabela, filtro, codEmp, valores), valores);
    l.chaves.clear();
    while (q.next())
        l.chaves.push_back(chaveDe(q));
    l.temChaves = true;
}

ProdutoController::Chave ProdutoController::chaveDe(const QSqlQuery& q) {
    return {q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).isNull() ? qQNaN() : q.value(2).toDouble(),
            q.value(3).toDouble(), q.value(4).toDouble()};
}

Produto ProdutoController::primeiroDaLista(const Lista& l, const QString& codEmp, std::optional<int> tabela,
                                           const Filtro& filtro) {
    qint64 rp = -1;
    if (l.temChaves) {
        if (!l.chaves.empty())
            rp = l.chaves.front().rp;
    } else {
        QVariantList valores;
        QSqlQuery q = executa(sqlChaves(tabela, filtro, codEmp, valores) + QStringLiteral(" LIMIT 1"), valores);
        if (q.next())
            rp = q.value(0).toLongLong();
    }
    Produto primeiro;
    QSqlQuery f = executa(QStringLiteral("SELECT CODEMP, CODCCU, CODFAM FROM F511PRO WHERE rowid = ?"), {rp});
    if (f.next()) {
        primeiro.CODEMP = f.value(0).toInt();
        primeiro.CODCCU = f.value(1).toInt();
        primeiro.CODFAM = f.value(2).toInt();
    }
    return primeiro;
}

void ProdutoController::getAll(int inicio, const QString& codEmp, const QString& codUsu, std::optional<int> tabela,
                               const Filtro& filtro, const QString& paginado, const QString& retira,
                               const QString& codCon, const QString& codOpe, const QString& codCli,
                               Contagem contagem) {
    const QVariantList fatores{retira, codUsu, codCon, codOpe, codEmp, codCli};
    QVariantList valores{codCli};

    if (paginado != QLatin1String("S")) {
        QString sql = colunasProduto + QStringLiteral("FROM (");
        sql += sqlChaves(tabela, filtro, codEmp, valores);
        sql += QStringLiteral(") K ") + juncoesProduto +
               QStringLiteral("ORDER BY K.DESPRO, K.CODPRO, K.CODCCU, K.PRZMAX, K.VLRPRM");
        valores += fatores;
        auto linhas = comTextoDaLista(consulta<Produto>(sql, valores));
        if (linhas) {
            QVariantList v;
            const int total = numeroDe(contaAgora(sqlContagem(codEmp, tabela, filtro, linhas->first(), v), v));
            for (Produto& p : *linhas)
                p.NUMREG = total;
        }
        setDataProvider(std::move(linhas));
        return;
    }

    // The first page is read through the description index and stops at its last row. Later
    // pages are cut from the whole ordered list of keys, which is read once and remembered while
    // nothing changes; with a count on its way they are read like the first one instead.
    Lista& lista = listaDe(codEmp, tabela, filtro);
    if (!lista.temChaves && inicio > 0 && contagem.modo == Contagem::Imediata)
        leChaves(lista, codEmp, tabela, filtro);
    std::optional<QList<Produto>> linhas;
    if (lista.temChaves) {
        const qsizetype de = qMax(0, inicio);
        const qsizetype ate = qMin<qsizetype>(qsizetype(lista.chaves.size()), de + tamanhoPagina);
        if (de < ate) {
            QStringList tuplas;
            QVariantList chaves;
            for (qsizetype k = de; k < ate; ++k) {
                const Chave& c = lista.chaves[std::size_t(k)];
                tuplas << QStringLiteral("(?, ?, ?, ?, ?, ?)");
                chaves << k << c.rp << c.rt << (std::isnan(c.pctdct) ? QVariant() : QVariant(c.pctdct)) << c.przmax
                       << c.vlrprm;
            }
            const QString sql = QStringLiteral("WITH K(ORD, RP, RT, PCTDCT, PRZMAX, VLRPRM) AS (VALUES ") +
                                tuplas.join(QStringLiteral(", ")) + QStringLiteral(") ") + colunasProduto +
                                QStringLiteral("FROM K ") + juncoesProduto + QStringLiteral("ORDER BY K.ORD");
            linhas = comTextoDaLista(consulta<Produto>(sql, chaves + valores + fatores));
        }
    } else {
        QString sql = colunasProduto + QStringLiteral("FROM (");
        sql += sqlChaves(tabela, filtro, codEmp, valores);
        sql += QStringLiteral(" LIMIT ? OFFSET ?) K ") + juncoesProduto +
               QStringLiteral("ORDER BY K.DESPRO, K.CODPRO, K.CODCCU, K.PRZMAX, K.VLRPRM");
        valores << tamanhoPagina << qMax(0, inicio);
        linhas = comTextoDaLista(consulta<Produto>(sql, valores + fatores));
    }
    if (!linhas) {
        setDataProvider(std::nullopt);
        return;
    }
    if (lista.numreg != ContagemPendente || contagem.modo == Contagem::Sabida) {
        const int n = contagem.modo == Contagem::Sabida ? contagem.numReg : lista.numreg;
        for (Produto& p : *linhas)
            p.NUMREG = n;
        setDataProvider(std::move(linhas));
        return;
    }
    const Produto primeiro = inicio <= 0 ? linhas->first() : primeiroDaLista(lista, codEmp, tabela, filtro);
    QVariantList v;
    const QString sql = sqlContagem(codEmp, tabela, filtro, primeiro, v);
    // The count also goes with the list, for its later pages; the list it was asked for may be
    // gone by the time it arrives.
    const Assinatura pedida = lista.assinatura;
    const bool lembrada = lista.lembrada;
    guardaContada(std::move(linhas), contagem, sql, v, m_dataProvider, [this](auto l) { setDataProvider(std::move(l)); },
                  [this, pedida, lembrada](const QVariantList& linha) {
                      if (lembrada && m_lista && m_lista->lembrada && m_lista->assinatura == pedida)
                          m_lista->numreg = numeroDe(linha);
                  });
    if (contagem.modo == Contagem::Adiada && lembrada && !lista.temChaves)
        leChavesDepois(codEmp, tabela, filtro);
}

void ProdutoController::leChavesDepois(const QString& codEmp, std::optional<int> tabela, const Filtro& filtro) {
    // After the count, the worker reads the whole ordered list, so that later pages are cut
    // from it; until it comes they are read like the first. A list replaced in the meantime
    // is not read at all, and one read for a query that no longer holds is dropped.
    const quint64 geracao = m_geracaoChaves->fetch_add(1) + 1;
    auto geracaoAtual = m_geracaoChaves;
    QVariantList valores;
    const QString sql = sqlChaves(tabela, filtro, codEmp, valores);
    using Chaves = std::shared_ptr<std::vector<Chave>>;
    emParalelo<Chaves>(
        [sql, valores, geracao, geracaoAtual](QSqlDatabase& db) -> Chaves {
            if (geracaoAtual->load() != geracao || !db.isOpen())
                return nullptr;
            QSqlQuery q(db);
            q.setForwardOnly(true);
            if (!q.prepare(sql))
                return nullptr;
            for (int i = 0; i < valores.size(); ++i)
                q.bindValue(i, valores.at(i));
            if (!q.exec())
                return nullptr;
            auto chaves = std::make_shared<std::vector<Chave>>();
            // The rows stream in index order, so a newer list stops this one early and its
            // count need not wait behind it.
            while (q.next()) {
                chaves->push_back(chaveDe(q));
                if (chaves->size() % 512 == 0 && geracaoAtual->load() != geracao)
                    return nullptr;
            }
            return chaves;
        },
        [this, pedida = m_lista->assinatura, geracao](Chaves chaves) {
            if (!chaves || m_geracaoChaves->load() != geracao || !m_lista || !m_lista->lembrada ||
                m_lista->temChaves || !(m_lista->assinatura == pedida))
                return;
            m_lista->chaves = std::move(*chaves);
            m_lista->temChaves = true;
        });
}

// The paging count: product rows of the company with their row of the selected table that
// satisfy the condition, whatever their family, groups, bands or promotions. Where the condition
// reads the family or group aliases, those stand for the listed row's own family and its groups.
QString ProdutoController::sqlContagem(const QString& codEmp, std::optional<int> tabela, const Filtro& filtro,
                                       const Produto& primeiro, QVariantList& valores) {
    QString sql;
    const bool porFamilia = usaAlias(filtro, QLatin1Char('F')) || usaAlias(filtro, QLatin1Char('I'));
    if (porFamilia) {
        // Each product row once, grouped on the description index the rows come in: with the one
        // family and a group picked, no sorter is needed, where a set of row ids to tell them
        // apart would cost as much as the rest of the count.
        sql = QStringLiteral(
            "SELECT COUNT(*) FROM (SELECT 1 FROM F511FAM F "
            "CROSS JOIN F511IFA I ON I.CODEMP = F.CODEMP AND I.CODCCU = F.CODCCU AND I.CODFAM = F.CODFAM "
            "CROSS JOIN F511PRO P ") +
              juncaoTabela +
              QStringLiteral("WHERE F.CODEMP = ? AND F.CODCCU = ? AND F.CODFAM = ? AND P.CODEMP = ? AND ");
        valores << primeiro.CODEMP << primeiro.CODCCU << primeiro.CODFAM << codEmp;
    } else {
        sql = QStringLiteral("SELECT COUNT(*) FROM F511PRO P ") + juncaoTabela + QStringLiteral("WHERE P.CODEMP = ? AND ");
        valores << codEmp;
    }
    sql += condicaoTabela(tabela, valores) + QStringLiteral(" AND ") + filtro.texto();
    if (porFamilia)
        sql += QStringLiteral(" GROUP BY P.CODEMP, P.DESPRO, P.CODPRO, P.CODCCU)");
    valores += filtro.valores;
    return sql;
}

void ProdutoController::getComissao(const QString& codEmp, const QString& codCos, const Filtro& filtro) {
    // Stored order: the first band of a product is the first one the synchronisation delivered.
    QVariantList valores{codEmp, codCos};
    valores += filtro.valores;
    setDataProviderComissao(consulta<Comissao>(
        QStringLiteral("SELECT CODCOS, CODEMP, PCTDCT, PCTCOS FROM F512COS WHERE CODEMP = ? AND CODCOS = ? AND ") +
            filtro.texto() + QStringLiteral(" ORDER BY rowid"),
        valores));
}

void ProdutoController::getUltPreco(const QString& codEmp, const QString& codCli, const QString& codPro,
                                    const QString& codCcu) {
    // Saved, not removed lines of the customer's orders outside bonus transactions.
    const QString juncoes = QStringLiteral(
        "FROM F530IPF IT "
        "JOIN F530PDF D ON D.CODPDF = IT.CODPDF AND D.CODEMP = IT.CODEMP AND D.CODINT = IT.CODINT "
        "JOIN F513TRA TR ON TR.CODTRA = D.CODTRA AND TR.CODEMP = D.CODEMP ");
    const QString condicoes = QStringLiteral(
        "WHERE IT.CODPRO = ? AND IT.DELITM = 'N' AND IT.PDFNOV = 'N' AND D.CODEMP = ? AND D.CODCLI = ? "
        "AND TR.GERBON = 'N' ");
    // The latest date is taken over every business unit; the rows are those of the one asked.
    const QString sql =
        QStringLiteral("SELECT D.DATPDF AS DATA, IFNULL(CAST(IT.QTDPRO AS TEXT), '') || ' ' || IFNULL(P.UNDPRO, '') "
                       "AS TEXTO, MAX(IT.VLRUNT) AS VALOR ") +
        juncoes + QStringLiteral("JOIN F511PRO P ON P.CODPRO = IT.CODPRO AND P.CODCCU = IT.CODCCU ") + condicoes +
        QStringLiteral("AND IT.CODCCU = ? AND D.DATPDF = (SELECT MAX(D.DATPDF) ") + juncoes + condicoes +
        QStringLiteral(") GROUP BY D.DATPDF, IT.CODPRO, IT.QTDPRO ORDER BY IT.QTDPRO");
    auto linhas = consulta<Generico>(sql, {codPro, codEmp, codCli, codCcu, codPro, codEmp, codCli});
    // The quantity that leads TEXTO, up to its blank, as a person reads it.
    if (linhas)
        for (Generico& g : *linhas) {
            const qsizetype fim = g.TEXTO.indexOf(QLatin1Char(' '));
            bool ok = false;
            const double q = g.TEXTO.left(fim).toDouble(&ok);
            if (ok)
                g.TEXTO = Formato::quantidade(q) + g.TEXTO.mid(fim);
        }
    setDataProviderGenerico(std::move(linhas));
}
