/*
 * Fills an SQLite database with a made-up company: units, product families and groups, products,
 * prices, promotions, payment terms, customers, orders, titles and, on request, two users. A small
 * wrapper binds values to a prepared INSERT in column order and runs it once per row, and helpers
 * pick random words and run plain SQL. gera draws from one generator started from the seed, inside
 * one transaction that is rolled back on any exception. Later tables reuse codes made earlier, so
 * products come before orders and customers share the seller code of the second user.
 */
#include "GeradorCatalogo.h"

#include <QByteArray>
#include <QStringList>
#include <iterator>
#include <random>
#include <sqlite3.h>
#include <stdexcept>
#include <vector>

namespace {

// One prepared INSERT reused for many rows. Each bind call fills the next placeholder and returns
// the object, so a chained call must list its values in the order of the question marks in the
// SQL; literals written inside the VALUES list take no bind.
class Insercao {
public:
    // On a failed prepare SQLite leaves the statement null, so throwing here, where the destructor
    // will not run, leaks nothing.
    Insercao(sqlite3* db, const char* sql) : m_db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Insercao() { sqlite3_finalize(m_st); }
    Insercao& i(long long v) {
        sqlite3_bind_int64(m_st, ++m_n, v);
        return *this;
    }
    Insercao& r(double v) {
        sqlite3_bind_double(m_st, ++m_n, v);
        return *this;
    }
    Insercao& t(const QByteArray& v) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once. Callers pass temporaries that may
        // be gone by the time the row is run.
        sqlite3_bind_text(m_st, ++m_n, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Insercao& nulo() {
        sqlite3_bind_null(m_st, ++m_n);
        return *this;
    }
    // Ends a row. Resetting lets the statement run again, clearing the bindings turns a forgotten
    // value into NULL instead of the previous row's value, and m_n returns to 0 so the next bind
    // hits placeholder 1.
    void executa() {
        if (sqlite3_step(m_st) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        sqlite3_reset(m_st);
        sqlite3_clear_bindings(m_st);
        m_n = 0;
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_st = nullptr;
    int m_n = 0;
};

void comando(sqlite3* db, const char* sql) {
    char* erro = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &erro) != SQLITE_OK) {
        // The message is copied before sqlite3_free releases it, since the exception outlives the
        // buffer.
        const std::string msg = erro ? erro : "?";
        sqlite3_free(erro);
        throw std::runtime_error(msg);
    }
}

const char* const categorias[] = {"AGUA MINERAL", "REFRIGERANTE", "CERVEJA", "SUCO", "ENERGETICO", "BISCOITO",
                                  "BOLACHA", "MACARRAO", "ARROZ", "FEIJAO", "CAFE", "ACUCAR", "OLEO", "MOLHO",
                                  "DETERGENTE", "SABAO EM PO", "AMACIANTE", "DESINFETANTE", "PAPEL HIGIENICO",
                                  "ESPONJA"};
const char* const marcas[] = {"BOA VISTA", "SERRA AZUL", "D'OURO", "PRIMOR", "ALVORADA", "TRES RIOS", "SOL NASCENTE",
                              "VALE VERDE", "ESTRELA", "CAMPESINA", "NOVA ERA", "SANTA LUZIA"};
const char* const variantes[] = {"TRADICIONAL", "ZERO", "LIGHT", "INTEGRAL", "EXTRA", "PREMIUM", "LIMAO", "UVA",
                                 "LAVANDA", "NEUTRO", "COM GAS", "SEM GAS"};
const char* const medidas[] = {"200ML", "350ML", "500ML", "1L", "2L", "200G", "500G", "1KG", "5KG", "12UN"};
const char* const unidadesVenda[] = {"CX", "UN", "FD", "PC", "KG"};

// Uniform pick from a fixed array, whose length is deduced. The distribution includes both ends,
// hence N - 1.
template <class T, std::size_t N> const T& escolhe(const T (&v)[N], std::mt19937& g) {
    return v[std::uniform_int_distribution<std::size_t>(0, N - 1)(g)];
}

} // namespace

void GeradorCatalogo::gera(sqlite3* db) const {
    // Every random value comes from this one generator, so adding, removing or moving a draw
    // changes all values drawn after it for the same seed.
    std::mt19937 g(semente);
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
    auto real = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
    auto chance = [&](double p) { return std::bernoulli_distribution(p)(g); };
    // Rounds to a number of decimal places: 1.2345 with 2 places becomes 123.45, then 123, then
    // 1.23.
    auto arred = [](double v, int casas) {
        double f = 1;
        for (int k = 0; k < casas; ++k)
            f *= 10;
        return double(qRound64(v * f)) / f;
    };
    const int familiasPorUnidade = int(std::size(categorias));
    const int gruposPorUnidade = 6;
    // Only a negative count asks for the derived one: 1000 products give 50 customers, and 10
    // products give 1 rather than 0.
    const int nClientes = clientes >= 0 ? clientes : qMax(1, produtos / 20);

    // SQLite refuses a BEGIN inside an open transaction, so the caller must not have one. It
    // stands outside the try so that such a failure does not roll back the caller's work.
    comando(db, "BEGIN");
    try {
        Insercao ccu(db, "INSERT OR REPLACE INTO F515CCU (CODCCU, CODEMP, DESCCU) VALUES (?, ?, ?)");
        // Plain INSERT, unlike the OR REPLACE used for units: a row that clashes with a unique key
        // already in the table makes executa throw and undoes the whole run.
        Insercao fam(db, "INSERT INTO F511FAM (CODFAM, DESFAM, CODCCU, CODEMP) VALUES (?, ?, ?, ?)");
        Insercao gfa(db, "INSERT INTO F511GFA (CODGFA, CODCCU, CODEMP, DESGFA) VALUES (?, ?, ?, ?)");
        Insercao ifa(db, "INSERT INTO F511IFA (CODGFA, CODFAM, CODCCU, CODEMP) VALUES (?, ?, ?, ?)");
        for (int u : unidades) {
            ccu.i(u).i(empresa).t(QByteArray("UNIDADE ") + QByteArray::number(u)).executa();
            for (int k = 1; k <= gruposPorUnidade; ++k)
                gfa.i(k).i(u).i(empresa).t(QByteArray("GRUPO ") + QByteArray::number(k)).executa();
            for (int f = 1; f <= familiasPorUnidade; ++f) {
                fam.i(f).t(categorias[f - 1]).i(u).i(empresa).executa();
                if (f == familiasPorUnidade)
                    continue; // the last family of each unit belongs to no group
                const int grupo = 1 + (f % gruposPorUnidade);
                ifa.i(grupo).i(f).i(u).i(empresa).executa();
                // Every fourth family gets a second group. Family 4 is in group 5 and also in 1 +
                // (7 % 6) = 2. The two remainders always lie 3 apart, so the same pair is never
                // inserted twice.
                if (f % 4 == 0)
                    ifa.i(1 + ((f + 3) % gruposPorUnidade)).i(f).i(u).i(empresa).executa();
            }
        }

        // Band codes 1..5; code 9 has no band.
        Insercao cos(db, "INSERT INTO F512COS (CODCOS, CODEMP, PCTDCT, PCTCOS) VALUES (?, ?, ?, ?)");
        // Code c gets c + 2 bands, from b = 0. Code 1 has discounts 0, 2.5 and 5 with rates 4.0,
        // 3.5 and 3.0; code 5 goes up to 15 with rate 1.0.
        for (int c = 1; c <= 5; ++c)
            for (int b = 0; b <= c + 1; ++b)
                cos.i(c).i(empresa).r(b * 2.5).r(arred(4.0 - b * 0.5, 2)).executa();

        Insercao pro(db, "INSERT INTO F511PRO (CODPRO, CODEMP, CODCCU, DESPRO, CODFAM, UNDPRO, DISPRO, DATALT, FATPRO, "
                         "MEDCAP, UN1PRO, UN2PRO, CMPLOG, ALTLOG, LRGLOG, VOLPRO, EMPMAX, CXSCAM, NUMEAN, NUMDUN, PESPRO) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, NULL, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        Insercao tab(db, "INSERT INTO F511TAB (CODTAB, CODCCU, CODEMP, CODPRO, DESTAB, PRCVEN, DATALT, SITALT, NOVPRV, "
                         "PDVMIN, DESCOS, MAXDCT, RJTTAB, CODCOS) "
                         "VALUES (?, ?, ?, ?, ?, ?, DATE('now', 'localtime', ?), ?, ?, ?, ?, ?, ?, ?)");
        Insercao prm(db, "INSERT INTO F511PRM (CODCCU, CODEMP, CODPRO, DATINI, DATFIM, PRZMAX, VLRPRM) "
                         "VALUES (?, ?, ?, DATE('now', 'localtime', ?), DATE('now', 'localtime', ?), ?, ?)");
        // Order items take product and unit together from here, so they always name an existing
        // pairing.
        std::vector<std::pair<int, int>> chaves; // (product, unit) for the orders
        chaves.reserve(std::size_t(produtos));
        for (int n = 0; n < produtos; ++n) {
            const int codPro = 100001 + n;
            // Products rotate over the first three units, so unidades needs at least three
            // entries; the price tables and titles index it the same way.
            const int u = unidades[n % 3];
            const int f = entre(1, familiasPorUnidade);
            QByteArray des = QByteArray(categorias[f - 1]) + ' ' + escolhe(marcas, g) + ' ' + escolhe(variantes, g) +
                             ' ' + escolhe(medidas, g);
            if (chance(0.3))
                des += " C/" + QByteArray::number(entre(2, 24));
            // Half the products have factor 1. The factor is stored twice and also begins the
            // capacity text, such as 12X500ML, whose size is drawn apart from the one in the
            // description.
            const int fator = chance(0.5) ? 1 : entre(2, 24);
            pro.i(codPro).i(empresa).i(u).t(des).i(f).t(escolhe(unidadesVenda, g)).r(entre(0, 900)).i(fator)
                .t(QByteArray::number(fator) + "X" + escolhe(medidas, g)).i(fator)
                .r(arred(real(0.1, 0.6), 3)).r(arred(real(0.1, 0.4), 3)).r(arred(real(0.1, 0.4), 3))
                .r(arred(real(0.001, 0.05), 3)).i(entre(4, 12)).i(entre(20, 80))
                .t(QByteArray::number(7890000000000LL + codPro)).t(QByteArray::number(17890000000000LL + codPro))
                .r(arred(real(0.2, 25), 3))
                .executa();
            chaves.emplace_back(codPro, u);

            const double base = arred(real(1.5, 120), 2);
            const int codCos = chance(0.01) ? 9 : entre(1, 5);
            const double maxdct = chance(0.6) ? 0.0 : double(entre(2, 15));
            // Each product is priced in three tables, each 4% of the base above the one before:
            // base 10.00 gives 10.00, 10.40 and 10.80. The row keeps the product's own unit u,
            // while t is only the table number.
            for (int k = 0; k < 3; ++k) {
                const int t = unidades[k];
                const double preco = arred(base * (1 + 0.04 * k), 3);
                // About 3% of prices are marked N and carry a new price 5% higher, so 10.40 is
                // paired with 10.92; the rest are marked S and repeat the current price.
                const bool alterado = chance(0.03);
                tab.i(t).i(u).i(empresa).i(codPro).t(QByteArray("TABELA ") + QByteArray::number(t)).r(preco)
                    .t(QByteArray::number(-entre(0, 120)) + " day").t(alterado ? "N" : "S")
                    .r(alterado ? arred(preco * 1.05, 3) : preco).r(80).t(chance(0.5) ? QByteArray("COMISSAO PADRAO") : QByteArray())
                    .r(maxdct).r(chance(0.02) ? -1 : 0).i(codCos)
                    .executa();
            }
            // About 5% of products have a promotion running today at 90% of the base. The second
            // draw happens only when the first fails, and gives about 5% of the remainder one that
            // ended yesterday at 85%.
            if (chance(0.05))
                prm.i(u).i(empresa).i(codPro).t("-3 day").t("+10 day").i(entre(14, 60)).r(arred(base * 0.9, 3)).executa();
            else if (chance(0.05))
                prm.i(u).i(empresa).i(codPro).t("-40 day").t("-1 day").i(28).r(arred(base * 0.85, 3)).executa();
        }

        Insercao des(db, "INSERT INTO F513DES (CODEMP, CODOPE, CODCON, PORDES) VALUES (?, ?, ?, ?)");
        Insercao con(db, "INSERT OR REPLACE INTO F513CON (CODCON, CODEMP, DESCON, TIPCON, PDVMIN, MAXDIA) "
                         "VALUES (?, ?, ?, 'P', 50, ?)");
        Insercao ope(db, "INSERT OR REPLACE INTO F513OPE (CODOPE, CODEMP, NOMOPE, TEMFLU) VALUES (?, ?, ?, 'N')");
        for (int o = 1; o <= 3; ++o) {
            ope.i(o).i(empresa).t(QByteArray("OPERACAO ") + QByteArray::number(o)).executa();
            // The discount grows with both codes: operation 3 with condition 4 gives 3.0 + 2.0 =
            // 5.0.
            for (int c = 1; c <= 5; ++c)
                des.i(empresa).i(o).i(c).r(arred((o - 1) * 1.5 + c * 0.5, 2)).executa();
        }
        for (int c = 1; c <= 5; ++c)
            con.i(c).i(empresa).t(QByteArray::number(c * 7) + " DIAS").i(c * 7).executa();
        Insercao tra(db, "INSERT OR REPLACE INTO F513TRA (CODTRA, CODEMP, DESTRA, GERBON, DESFLX, GERTIT) "
                         "VALUES (?, ?, ?, ?, 'S', 'S')");
        tra.i(1).i(empresa).t("VENDA").t("N").executa();
        tra.i(2).i(empresa).t("BONIFICACAO").t("S").executa();

        comando(db, "INSERT OR REPLACE INTO F510CID (CODCID, NOMCID, ESTCID) VALUES (1, 'RIO BRANCO', 'AC')");
        // City 1 is the row inserted just above. Seller 150 is a literal here, in the orders, in
        // the titles and in the second user row, so these must change together.
        Insercao cli(db, "INSERT INTO F510CLI (CODNOV, CODCLI, CODEMP, RAZCLI, FANCLI, CPFCGC, TIPPES, CODTIP, "
                         "ENDEND, NUMEND, BAIEND, CODCID, LIMCRE, SITCLI, CODTAB, CODVEN) "
                         "VALUES (0, ?, ?, ?, ?, ?, 'J', 1, ?, ?, 'CENTRO', 1, ?, 'A', ?, 150)");
        Insercao pdf(db, "INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODVEN, CODCLI, CODNOV, CODTRA, CODCON, CODOPE, "
                         "TOTPDF, SITPDF, PDFORC, RETPDV, DATPDF, PDFNOV) "
                         "VALUES (?, ?, ?, 150, ?, 0, ?, ?, ?, ?, 'F', 'N', 'N', DATE('now', 'localtime', ?), 'N')");
        Insercao ipf(db, "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, QTDPRO, VLRUNT, VLRTOT, "
                         "PRCVEN, PRCTAB, PDFNOV, DELITM) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'N', 'N')");
        int codPdf = 0;
        // Writes one order for customer c. Items go in first because the header needs their sum;
        // they share codPdf and codInt with it. chaves must not be empty, or the index range would
        // be 0 to -1. Products are drawn with repetition, so one may appear twice in an order.
        auto pedido = [&](int c) {
            ++codPdf;
            double total = 0;
            const int codInt = 500000 + codPdf;
            for (int k = 0; k < itensPorPedido; ++k) {
                const auto& [codPro, u] = chaves[std::size_t(entre(0, int(chaves.size()) - 1))];
                const double qtd = entre(1, 10) * 6.0;
                const double unit = arred(real(2, 100), 3);
                total += qtd * unit;
                ipf.i(empresa).i(codPdf).i(codInt).i(codPro).i(u).r(qtd).r(unit).r(arred(qtd * unit, 3))
                    .r(unit).r(unit).executa();
            }
            pdf.i(codInt).i(empresa).i(codPdf).i(c).i(chance(0.1) ? 2 : 1).i(entre(1, 5)).i(entre(1, 3))
                .r(arred(total, 2)).t(QByteArray::number(-entre(0, 90)) + " day")
                .executa();
        };
        for (int c = 1; c <= nClientes; ++c) {
            cli.i(c).i(empresa).t(QByteArray("CLIENTE ") + QByteArray::number(c) + " LTDA")
                .t(QByteArray("LOJA ") + QByteArray::number(c)).t(QByteArray::number(10000000000000LL + c))
                .t("RUA " + QByteArray(escolhe(marcas, g))).t(QByteArray::number(entre(1, 2000)))
                .r(entre(10, 500) * 100.0).i(unidades[c % 3])
                .executa();
            // A negative pedidos means a fixed number per customer.
            for (int p = 0; pedidos < 0 && p < pedidosPorCliente && !chaves.empty(); ++p)
                pedido(c);
        }
        // A positive pedidos is an overall total dealt out in turn: with 50 customers, order 50
        // goes to customer 50 and order 51 back to customer 1. Zero satisfies neither loop and
        // gives no orders.
        for (int p = 0; pedidos > 0 && p < pedidos && !chaves.empty(); ++p)
            pedido(1 + p % nClientes);

        // Titles: a few of customers missing from the customer table, a share overdue.
        Insercao trc(db, "INSERT INTO F550TRC (CODEMP, CODCCU, CODPDV, NUMTRC, PARTRC, CODVEN, DATEMI, DATVCT, "
                         "VLRTRC, CODCLI, DIAVCT) VALUES (?, ?, ?, ?, ?, 150, DATE('now', 'localtime', ?), "
                         "DATE('now', 'localtime', ?), ?, ?, ?)");
        for (int t = 0; t < titulos; ++t) {
            const int emissao = entre(1, 120), prazo = entre(7, 90);
            // Days past due, negative when not yet due. Issued 40 days ago with a 30 day term
            // gives 10 and the date shift "-10 day"; issued 10 days ago gives -20 and "20 day".
            const int atraso = emissao - prazo;
            // Three consecutive titles share one order number as parts 01 to 03, but each has its
            // own title number. The 1% of orphans use codes above nClientes, which no generated
            // customer has.
            trc.i(empresa).i(unidades[t % 3]).i(200000 + t / 3).i(300000 + t).t(QByteArray("0") + QByteArray::number(1 + t % 3))
                .t(QByteArray::number(-emissao) + " day").t(QByteArray::number(-atraso) + " day")
                .r(arred(real(50, 5000), 2)).i(chance(0.01) ? nClientes + 1 + t : 1 + t % nClientes).i(atraso)
                .executa();
        }

        if (usuario) {
            Insercao usu(db, "INSERT OR REPLACE INTO F599USU (CODUSU, CODEMP, CODCCU, CODVEN, CODSUP, NOMUSU, SENUSU, "
                             "SITUSU, USASUP, DESRET, VERTBL, SISATU, GATWEB) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, 'A', ?, ?, '1.0.2.1', 'S', 'vendas')");
            usu.i(99999).i(empresa).i(unidades[0]).i(0).i(0).t("ADMIN").t("").t("S").r(0).executa();
            usu.i(15).i(empresa).i(unidades[0]).i(150).i(7).t("MARIA").t("x").t("N").r(5).executa();
        }
        // Every statement was reset after its last row, so none is still pending when the
        // transaction commits.
        comando(db, "COMMIT");
    } catch (...) {
        // The insert objects are already destroyed by unwinding. The result is ignored because
        // SQLite may have rolled back by itself, and the first error is the one to pass on.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
