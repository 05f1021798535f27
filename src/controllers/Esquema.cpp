/*
 * Holds the local database layout as literals and turns it into SQL text and name lists; nothing
 * here opens a connection or runs a statement. One table array feeds both the create statements
 * and the table names, so those two cannot drift apart, while the drop list, the carry-over rules
 * and the indexes name their tables by hand and must be kept in step with it. Each list is built
 * on the first call and then shared by reference, unchanged, for the life of the program. In a
 * rebuild the carried rows have to be copied before their tables are dropped, and the indexes can
 * be created only once their tables exist.
 */
#include "controllers/Esquema.h"

namespace {
// One table of the layout. The position of an entry in the array below is its place in both
// criacao() and tabelas().
struct Tabela {
    const char* nome;
    // Everything that goes between the parentheses of CREATE TABLE, including a composite PRIMARY
    // KEY or a DEFAULT. SQLite takes only an affinity from a declared type: double(0,2) makes the
    // column REAL but rounds nothing, so 12.345 stored in LIMCRE stays 12.345.
    const char* colunas;
};

// Declared types are kept exactly as the server's import statements expect them.
const Tabela kTabelas[] = {
    {"F510CLI",
     "CODNOV INTEGER, CODCLI INTEGER, CODEMP INTEGER, RAZCLI text, FANCLI text, CPFCGC text, NUMIES text, "
     "CODTIP integer, TIPPES text, ENDEND text, NUMEND text, CEPEND text, BAIEND text, DDAEND text, "
     "TEAEND text, FONEMB text, CNTEMB text, EMLEMB text, CODCID integer, LIMCRE double(0,2), "
     "ABTCLI double(0,2), ATRCLI double(0,2), SITCLI text, EMIAVS TEXT, OBSCLI TEXT, CODTAB INTEGER, "
     "STUCLI TEXT, CODVEN INTEGER, CODNOW TEXT, REDE TEXT, PRIMARY KEY (CODNOV, CODCLI)"},
    {"F510TIP", "CODTIP INTEGER, CODEMP INTEGER, DESTIP TEXT, TEMCHK TEXT, PRIMARY KEY (CODTIP, CODEMP)"},
    {"F510CID", "CODCID INTEGER PRIMARY KEY, NOMCID text, ESTCID text"},
    {"F515CCU", "CODCCU INTEGER PRIMARY KEY, CODEMP INTEGER, DESCCU text"},
    {"F511PRO",
     "CODPRO INTEGER, CODEMP INTEGER, CODCCU INTEGER, DESPRO text, CODFAM INTEGER, UNDPRO text, "
     "DISPRO double(0,2), DATALT text, FATPRO INTEGER, MEDCAP TEXT, UN1PRO INTEGER, UN2PRO INTEGER, "
     "CMPLOG DOUBLE(15,3), ALTLOG DOUBLE(15,3), LRGLOG DOUBLE(15,3), VOLPRO DOUBLE(15,3), EMPMAX INTEGER, "
     "CXSCAM INTEGER, NUMEAN TEXT, NUMDUN TEXT, PESPRO DOUBLE(15,3), PRIMARY KEY (CODPRO, CODEMP, CODCCU)"},
    {"F511FAM",
     "CODFAM INTEGER, DESFAM text, CODCCU INTEGER, CODEMP INTEGER, PRIMARY KEY (CODEMP, CODCCU, CODFAM)"},
    {"F511TAB",
     "CODTAB INTEGER, CODCCU INTEGER, CODEMP INTEGER, CODPRO INTEGER, DESTAB TEXT, PRCVEN double(0,3), "
     "DATALT TEXT, SITALT TEXT, NOVPRV double(0,3), PDVMIN double(0,2), DESCOS TEXT, MAXDCT double(0,2), "
     "RJTTAB double(0,2), CODCOS INTEGER, PRIMARY KEY (CODTAB, CODCCU, CODEMP, CODPRO)"},
    {"F512COS", "CODCOS INTEGER, CODEMP INTEGER, PCTDCT DOUBLE(5,2), PCTCOS DOUBLE(5,2)"},
    {"F513TRA",
     "CODTRA INTEGER PRIMARY KEY, CODEMP INTEGER, DESTRA TEXT, GERBON TEXT, DESFLX TEXT, GERTIT TEXT"},
    {"F530PDF",
     "CODINT INTEGER, CODEMP INTEGER, CODPDF INTEGER, CODNOW TEXT, CODVEN INTEGER, VENSUB TEXT, "
     "CODCLI INTEGER, CODNOV INTEGER, NOWCLI TEXT, CODTRA INTEGER, CODCON INTEGER, CODOPE INTEGER, "
     "TOTPDF double(0,2), TOTFLX double(0,2), OBSCLI TEXT, MOTCAN TEXT, SITPDF TEXT, SITFLX TEXT, "
     "PDFORC TEXT, RETPDV TEXT, DATPDF TEXT, DATFAT TEXT, DATENT TEXT, PDFNOV TEXT, "
     "PRIMARY KEY (CODINT, CODEMP, CODPDF)"},
    {"F530IPF",
     "CODEMP INTEGER, CODPDF INTEGER, CODINT INTEGER, CODPRO INTEGER, CODCCU INTEGER, CODPDV INTEGER, "
     "QTDPRO DOUBLE(0,2), VLRUNT DOUBLE(0,3), VLRTOT DOUBLE(0,3), USOFLX DOUBLE(0,2), QTDFAT DOUBLE(0,2), "
     "VLRFAT DOUBLE(0,2), MAXDCT DOUBLE(0,2), PRCVEN DOUBLE(0,3), PRCTAB DOUBLE(0,3), VLRSTB DOUBLE(0,2), "
     "TABCOS DOUBLE(0,2), CODCOS INTEGER, GERFLX DOUBLE(0,2), ITMPRM TEXT, SITIPF TEXT, SITFLX TEXT, "
     "PDFNOV TEXT, DELITM CHAR DEFAULT 'N'"},
    {"F513OPE", "CODOPE INTEGER PRIMARY KEY, CODEMP INTEGER, NOMOPE TEXT, TEMFLU TEXT"},
    {"F513OCU", "CODOPE INTEGER, CODCCU INTEGER, CODEMP INTEGER, PRIMARY KEY (CODOPE, CODCCU, CODEMP)"},
    {"F513CON",
     "CODCON INTEGER PRIMARY KEY, CODEMP INTEGER, DESCON TEXT, TIPCON TEXT, PDVMIN double(0,2), "
     "MAXDIA INTEGER, SEMDBT TEXT"},
    {"F599USU",
     "CODUSU INTEGER, CODEMP INTEGER, CODCCU INTEGER, CODVEN INTEGER, CODSUP INTEGER, NOMUSU text, "
     "SENUSU text, HSTSRV text, DATATL text, HORATL text, ACRTAB INTEGER, USASUP text, SITUSU text, "
     "DESRET double(0,2), VERTBL text, EXPSEN text, EXPANT text, SISATU text, GATWEB text, "
     "PRIMARY KEY (CODUSU, CODEMP)"},
    {"F550TRC",
     "CODEMP INTEGER, CODCCU INTEGER, CODPDV INTEGER, NUMTRC INTEGER, PARTRC TEXT, CODVEN INTEGER, "
     "DATEMI TEXT, DATVCT TEXT, VLRTRC DOUBLE(15,2), CODCLI INTEGER, DIAVCT INTEGER, "
     "PRIMARY KEY (CODEMP, CODCCU, CODPDV, NUMTRC, PARTRC, CODVEN)"},
    {"F599MSU",
     "CODUSU INTEGER, CODEMP INTEGER, NOMUSU TEXT, CODCCU INTEGER, CODSUP INTEGER, PRIMARY KEY (CODUSU, CODEMP)"},
    {"F599MDT", "CODUSU INTEGER, CODEMP INTEGER, CODINT INTEGER, PRIMARY KEY (CODUSU, CODEMP, CODINT)"},
    {"F599MSG",
     "CODINT INTEGER, CODEMP INTEGER, USUREM INTEGER, TITMSG TEXT, DESMSG TEXT, DATMSG TEXT, SITMSG TEXT, "
     "ENVMSG TEXT, PRIMARY KEY (CODINT, CODEMP)"},
    {"F512VEN", "CODVEN INTEGER, CODEMP INTEGER, NOMVEN TEXT, CNTSAL DOUBLE(0,2), PRIMARY KEY (CODVEN, CODEMP)"},
    {"F511IMP",
     "CODEMP INTEGER, CODCCU INTEGER, CODPRO INTEGER, ESTCID TEXT, ALISTR DOUBLE(0,2), ALIICM DOUBLE(0,2), "
     "ALIINA DOUBLE(0,2), CFTICM DOUBLE(0,6), PRIMARY KEY (CODEMP, CODCCU, CODPRO, ESTCID)"},
    {"F511GFA",
     "CODGFA INTEGER, CODCCU INTEGER, CODEMP INTEGER, DESGFA TEXT, PRIMARY KEY (CODGFA, CODCCU, CODEMP)"},
    {"F511IFA",
     "CODGFA INTEGER, CODFAM INTEGER, CODCCU INTEGER, CODEMP INTEGER, "
     "PRIMARY KEY (CODGFA, CODFAM, CODCCU, CODEMP)"},
    {"F500RSV",
     "CODEMP INTEGER, CODVEN INTEGER, NOMVEN VARCHAR(50), CODSUP INTEGER, NOMSUP TEXT, MESMET TEXT, "
     "METVEN DOUBLE(15,2), GERVEN DOUBLE(15,2), METCLI DOUBLE(15,2), GERCLI DOUBLE(15,2), "
     "METPRO DOUBLE(15,2), GERPRO DOUBLE(15,2), GERNOV DOUBLE(15,2), FLXDSP DOUBLE(15,2), "
     "FLXGER DOUBLE(15,2), SUBVEN DOUBLE(15,2), SUBCLI DOUBLE(15,2), GERDEZ DOUBLE(15,2), "
     "GEREQP DOUBLE(15,2), METEQP DOUBLE(15,2), VLRCOS DOUBLE(15,2), DESDIF TEXT, GERDIF DOUBLE(15,2), "
     "METDIF DOUBLE(15,2), PRIMARY KEY (MESMET, CODSUP, CODVEN, CODEMP)"},
    {"F500RPE",
     "CODEMP INTEGER, CODCCU INTEGER, CODVEN INTEGER, CODCLI INTEGER, CODPRO INTEGER, QTDPEN DOUBLE(0,2), "
     "VLRPEN DOUBLE(15,3), DATPEN TEXT"},
    {"F510AGE",
     "CODEVE INTEGER, CODVEN INTEGER, CODEMP INTEGER, CODCCU INTEGER, DATEVE TEXT, HOREVE TEXT, TITEVE TEXT, "
     "DESEVE TEXT, CHKLEM TEXT, HORLEM TEXT, PRIMARY KEY (CODEVE, CODVEN, CODEMP, CODCCU)"},
    {"F513DES", "CODEMP INT, CODOPE INT, CODCON INT, PORDES DOUBLE(10,2), PRIMARY KEY (CODEMP, CODOPE, CODCON)"},
    {"F510OPC", "CODCLI INT, CODOPE INT, CODEMP INT"},
    {"F510CPC", "CODCLI INT, CODCON INT, CODEMP INT"},
    {"F511PRM",
     "CODCCU INTEGER, CODEMP INTEGER, CODPRO INTEGER, DATINI DATE, DATFIM DATE, PRZMAX INTEGER, "
     "VLRPRM DOUBLE(15,3)"},
    {"F511EST",
     "CODCLI INTEGER, CODPRO INTEGER, CODEMP INTEGER, CODCCU INTEGER, DATEST TEXT, QTDEST DOUBLE(0,2)"},
};
} // namespace

// A table that already exists keeps its old columns, because IF NOT EXISTS skips it. A change to
// the column text therefore reaches an existing database only after that table is dropped, which
// tabelasDescartaveis() does not ask for with F510AGE and F515CCU.
const QStringList& Esquema::criacao() {
    // The lambda runs once, on the first call, and C++ makes that initialisation safe even if two
    // threads arrive together.
    static const QStringList l = [] {
        QStringList r;
        // Both texts go into one arg() call, which fills the marks in a single pass, so a percent
        // sign inside a column text would not be taken for a mark. F510CID gives "CREATE TABLE IF
        // NOT EXISTS F510CID (CODCID INTEGER PRIMARY KEY, NOMCID text, ESTCID text)".
        for (const Tabela& t : kTabelas)
            r << QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
                     .arg(QLatin1String(t.nome), QLatin1String(t.colunas));
        return r;
    }();
    return l;
}

// Index for index the same tables as criacao(), since both walk the same array: entry 0 is F510CLI
// in each.
const QStringList& Esquema::tabelas() {
    static const QStringList l = [] {
        QStringList r;
        for (const Tabela& t : kTabelas)
            r << QLatin1String(t.nome);
        return r;
    }();
    return l;
}

// Written out by hand, not derived from the array: a table added there survives a rebuild with its
// old layout until it is named here too.
const QStringList& Esquema::tabelasDescartaveis() {
    static const QStringList l = {
        "F500RPE", "F500RSV", "F510CLI", "F510CID", "F510CPC", "F510OPC", "F510TIP", "F511FAM",
        "F511GFA", "F511IFA", "F511IMP", "F511PRM", "F511PRO", "F511TAB", "F512COS", "F512VEN",
        "F513CON", "F513DES", "F513OPE", "F513OCU", "F513TRA", "F530IPF", "F530PDF", "F550TRC",
        "F599MDT", "F599MSG", "F599MSU", "F599USU", "F511EST"};
    return l;
}

// F530PDF gives fv_guarda_F530PDF. The prefix keeps a copy from colliding with a table of the
// layout, and this name is what replaces %1 in viaDependencia.
QString Esquema::copia(const QString& tabela) { return QStringLiteral("fv_guarda_") + tabela; }

// Order matters: a dependency stands before the entry that reads its copy, as F530PDF does before
// F510CLI. A CODINT of NULL, 0 or empty text marks an order or item to carry; 57 does not. A
// product has no condition of its own, so it is kept only if a carried item has its code, unit and
// company. The outer columns need their table name, because a bare CODPRO inside the subquery
// would mean D.CODPRO and match itself. The condition "1" keeps every stock count.
const QList<Esquema::Guarda>& Esquema::guardadas() {
    // An order typed on the device has no internal number from the server yet.
    static const QList<Guarda> l = {
        {"F530PDF", "IFNULL(CODINT, 0) IN (0, '')", {}, {}},
        {"F530IPF", "IFNULL(CODINT, 0) IN (0, '')", {}, {}},
        {"F510CLI", "STUCLI IN ('A', 'N')", "F530PDF",
         "EXISTS (SELECT 1 FROM %1 D WHERE D.CODCLI = F510CLI.CODCLI AND D.CODNOV = F510CLI.CODNOV)"},
        {"F511PRO", {}, "F530IPF",
         "EXISTS (SELECT 1 FROM %1 D WHERE D.CODPRO = F511PRO.CODPRO AND D.CODCCU = F511PRO.CODCCU "
         "AND D.CODEMP = F511PRO.CODEMP)"},
        {"F599MSG", "ENVMSG = 'N'", {}, {}},
        {"F599MDT", {}, "F599MSG", "EXISTS (SELECT 1 FROM %1 D WHERE D.CODEMP = F599MDT.CODEMP AND D.CODINT = F599MDT.CODINT)"},
        {"F511EST", "1", {}, {}},
    };
    return l;
}

// IF NOT EXISTS looks at the index name alone, so new columns under an old name leave an existing
// index as it was until its table is dropped; a new name takes effect at once. Index names are
// shared by the whole database, hence the table name inside each.
const QList<Esquema::Indice>& Esquema::indices() {
    // Each serves a first page or a count: the list order with its equality prefix, or the key
    // that a join looks rows up by.
    static const QList<Indice> l = [] {
        // Column order decides the use. With CODEMP fixed by equality, FV_F510CLI_RAZCLI yields
        // customers already sorted by RAZCLI and then CODCLI, so a first page needs no sort of the
        // whole table; with RAZCLI first, the rows of other companies would lie in between.
        const struct {
            const char* tabela;
            const char* nome;
            const char* colunas;
        } d[] = {
            // products: description order per company; group membership of a family; today's
            // promotions of a product; the customer's orders and their items (bought-before mark)
            {"F511PRO", "FV_F511PRO_DESPRO", "CODEMP, DESPRO, CODPRO, CODCCU"},
            {"F511IFA", "FV_F511IFA_FAMILIA", "CODEMP, CODCCU, CODFAM, CODGFA"},
            {"F511PRM", "FV_F511PRM_PRODUTO", "CODEMP, CODCCU, CODPRO"},
            {"F530PDF", "FV_F530PDF_CLIENTE", "CODCLI, CODEMP"},
            {"F530IPF", "FV_F530IPF_PEDIDO", "CODEMP, CODPDF, CODINT"},
            // customers: name order per company; a title's customer by company and code
            {"F510CLI", "FV_F510CLI_RAZCLI", "CODEMP, RAZCLI, CODCLI"},
            {"F510CLI", "FV_F510CLI_CODCLI", "CODEMP, CODCLI, RAZCLI"},
            // orders: date order per company, with the salesperson tests inside the index
            {"F530PDF", "FV_F530PDF_DATA", "CODEMP, DATPDF, CODPDF, CODINT, CODVEN, VENSUB"},
            // receivables: each sort key per company, and the titles of a customer
            {"F550TRC", "FV_F550TRC_DATVCT", "CODEMP, DATVCT"},
            {"F550TRC", "FV_F550TRC_DATEMI", "CODEMP, DATEMI"},
            {"F550TRC", "FV_F550TRC_CODPDV", "CODEMP, CODPDV"},
            {"F550TRC", "FV_F550TRC_CODCLI", "CODEMP, CODCLI"},
        };
        QList<Indice> r;
        // The FV_F511PRM_PRODUTO entry becomes "CREATE INDEX IF NOT EXISTS FV_F511PRM_PRODUTO ON
        // F511PRM (CODEMP, CODCCU, CODPRO)".
        for (const auto& i : d)
            r.append({QLatin1String(i.tabela), QLatin1String(i.nome),
                      QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                          .arg(QLatin1String(i.nome), QLatin1String(i.tabela), QLatin1String(i.colunas))});
        return r;
    }();
    return l;
}
