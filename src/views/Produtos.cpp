/*
 * Runs a paged, filtered product list and the detail fields of the row tapped in it. Handlers put
 * the search choices into members, filtra() turns those into a WHERE condition and a price table,
 * and carrega() is the one place that asks the product controller for rows. m_pag decides which
 * page is read and whether its count is fetched with it, so it has to be updated in step with each
 * load. Results come back through controller signals, and the QML reads the lists straight from
 * the controllers.
 */
#include "views/Produtos.h"

#include "controllers/FamiliaController.h"
#include "controllers/ProdutoController.h"
#include "controllers/TabelaController.h"
#include "controllers/UsuarioController.h"
#include "platform/Formato.h"
#include "platform/Navigator.h"

#include <cmath>

Produtos::Produtos(Navigator& nav, const QVariant& dados, QObject* parent)
    : Tela(nav, dados, parent)
    , m_produtos(controller<ProdutoController>())
    , m_familias(controller<FamiliaController>())
    , m_tabelas(controller<TabelaController>()) {
    // A new list holds no tapped row: its details go with it.
    connect(m_produtos, &ProdutoController::dataProviderChanged, this, [this] {
        m_selecionado = -1;
        m_produtoVo.reset();
        m_famPro.clear();
        m_estPro.clear();
        m_prcTab.clear();
        m_datAlt.clear();
        m_novPrv.clear();
        m_desCos.clear();
        emit dataProviderChanged();
        emit alterado();
    });
    // The first page is shown before its total is known. When the count arrives, alterado
    // refreshes the page label, and carregaPagina() runs if a next-page move was waiting for it.
    segueContagem(m_produtos, m_pag, [this] { carregaPagina(); }, [this] { emit alterado(); });
    connect(m_familias, &FamiliaController::dataProviderChanged, this, &Produtos::listasChanged);
    connect(m_familias, &FamiliaController::dataProviderGrupoChanged, this, &Produtos::listasChanged);
    connect(m_tabelas, &TabelaController::dataProviderChanged, this, &Produtos::listasChanged);
}

QVariantList Produtos::dataProvider() const {
    return m_produtos->dataProviderQml();
}
QVariantList Produtos::grupos() const {
    return m_familias->dataProviderGrupoQml();
}
QVariantList Produtos::familias() const {
    return m_familias->dataProviderQml();
}
QVariantList Produtos::tabelas() const {
    return m_tabelas->dataProviderQml();
}

// The total travels in NUMREG of the first row. Without a list the answer is -1, which keeps
// "nothing loaded" apart from a real count.
int Produtos::numReg() const {
    const auto& l = m_produtos->dataProvider();
    return l ? l->first().NUMREG : -1;
}

// The user's codes must be set before carrega(), which passes them to the query. With no current
// user they stay as they were and the load still runs.
void Produtos::inicializa() {
    protegido([&] {
        if (const Usuario* u = controller<UsuarioController>()->usuarioAtual()) {
            m_codEmp = QString::number(u->CODEMP);
            m_codUsu = QString::number(u->CODUSU);
        }
        carrega(Contagem::Adiada);
        m_pag.carregou(numReg(), m_produtos->contagemPendente());
        emit alterado();
    });
}

// Loads the three filter lists for the company and puts the spinners on their first entries. The
// first price table is also taken as the chosen one, so the next filtra() uses it.
void Produtos::calloutFiltro_openHandler() {
    protegido([&] {
        const int emp = m_codEmp.toInt();
        m_familias->getAllGrupo(emp);
        m_iGrupo = 0;
        m_familias->getAll(emp);
        m_iFamilia = 0;
        m_tabelas->getAll(emp);
        if (const auto& t = m_tabelas->dataProvider()) {
            m_tabelaVo = t->first();
            m_iTabela = 0;
        }
        emit alterado();
    });
}

void Produtos::btFiltar_clickHandler() {
    filtra();
}

// Reloads the families to match the group, then filters. An index outside the list is ignored.
// filtra() stands outside protegido(), so the products are queried even if reloading the families
// raised an error.
void Produtos::spinnerGrupo_clickHandler(int indice) {
    const auto& g = m_familias->dataProviderGrupo();
    if (!g || indice < 0 || indice >= g->size())
        return;
    protegido([&] {
        m_grupoVo = g->at(indice);
        m_iGrupo = indice;
        const int emp = m_codEmp.toInt();
        if (m_grupoVo.CODGFA > 0) {
            m_familias->getAll(emp, FamiliaController::doGrupo(m_grupoVo.CODGFA));
            // The chosen family stays, so the spinner marks it (or nothing when the group lacks it).
            m_iFamilia = -1;
            if (const auto& f = m_familias->dataProvider())
                for (int i = 0; i < f->size(); ++i)
                    if (f->at(i).CODFAM == m_familiaVo.CODFAM && f->at(i).CODCCU == m_familiaVo.CODCCU) {
                        m_iFamilia = i;
                        break;
                    }
        } else {
            // Without a group code the whole family list returns and its first entry replaces the
            // chosen family. In the branch above m_familiaVo is left alone, so filtra() still
            // narrows by it.
            m_familias->getAll(emp);
            m_iFamilia = 0;
            if (const auto& f = m_familias->dataProvider())
                m_familiaVo = f->at(m_iFamilia);
        }
        emit alterado();
    });
    filtra();
}

void Produtos::spinnerFamilia_clickHandler(int indice) {
    const auto& f = m_familias->dataProvider();
    if (!f || indice < 0 || indice >= f->size())
        return;
    m_familiaVo = f->at(indice);
    m_iFamilia = indice;
    emit alterado();
    filtra();
}

void Produtos::spinnerTabela_clickHandler(int indice) {
    const auto& t = m_tabelas->dataProvider();
    if (!t || indice < 0 || indice >= t->size())
        return;
    m_tabelaVo = t->at(indice);
    m_iTabela = indice;
    emit alterado();
    filtra();
}

// Rebuilds the whole condition from the current choices and starts again from the first page. A
// group or family code of 0 means no restriction, so its condition is left out.
void Produtos::filtra() {
    Filtro f = Filtro::contem(QStringLiteral("P.DESPRO"), m_des);
    const QString cod = m_cod.trimmed();
    // The code must be a whole number: " 12 " is trimmed and gives P.CODPRO = 12, while "12a"
    // fails toInt() and gives 1=0, which no row meets. An empty field sets no condition on the
    // code.
    if (!cod.isEmpty()) {
        bool ok = false;
        const int codPro = cod.toInt(&ok);
        f.e(ok ? Filtro(QStringLiteral("P.CODPRO = ?"), {codPro}) : Filtro(QStringLiteral("1=0")));
    }
    if (m_grupoVo.CODGFA != 0)
        f.e(Filtro(QStringLiteral("I.CODGFA = ?"), {m_grupoVo.CODGFA}));
    if (m_familiaVo.CODFAM != 0)
        f.e(Filtro(QStringLiteral("P.CODFAM = ?"), {m_familiaVo.CODFAM}));
    // "Lately" is counted in local days, like every other date the device compares with today.
    if (m_alteracao)
        f.e(Filtro(QStringLiteral("DATE(T.DATALT) >= DATE('now', 'localtime', '-5 day')")));
    protegido([&] {
        // A table code of 0 means none was chosen, and table 1 is used instead; code 3 stays 3.
        m_tabela = m_tabelaVo.CODTAB == 0 ? 1 : m_tabelaVo.CODTAB;
        // The condition is kept in a member so that page moves repeat this search, even if the
        // fields have been edited since.
        m_where = f;
        // Must come before carrega(), which reads the start of the page from m_pag.
        m_pag.reinicia();
        carrega(Contagem::Adiada);
        m_pag.carregou(numReg(), m_produtos->contagemPendente());
        emit alterado();
    });
}

// Reads one page using the stored table and condition, not the fields on screen. Callers must
// report the outcome to m_pag afterwards, through carregou() or paginou().
void Produtos::carrega(Contagem contagem) {
    m_produtos->getAll(m_pag.inicio(), m_codEmp, m_codUsu, m_tabela, m_where, QStringLiteral("S"), QStringLiteral("N"),
                       QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), contagem);
}

// Loads the page m_pag now points at. m_pag chooses how the count is made and is then told whether
// the page came back without a list.
void Produtos::carregaPagina() {
    protegido([&] {
        carrega(m_pag.contagemDaPagina());
        m_pag.paginou(!m_produtos->dataProvider());
        emit alterado();
    });
}

void Produtos::paginaAnterior() {
    m_pag.anterior();
    carregaPagina();
}

// When proxima() returns false nothing is loaded here; a move asked while the count is pending is
// completed by the callback given to segueContagem() in the constructor.
void Produtos::proximaPagina() {
    if (m_pag.proxima(numReg()))
        carregaPagina();
}

// Copies the tapped row into the detail fields as ready-made text. The index is checked first
// because the list may have changed or be absent.
void Produtos::lstProdutos_clickHandler(int indice) {
    const auto& l = m_produtos->dataProvider();
    if (!l || indice < 0 || indice >= l->size())
        return;
    const Produto& p = l->at(indice);
    m_selecionado = indice;
    m_produtoVo = p;
    m_famPro = p.DESFAM;
    // NaN marks a missing number and is shown as no text. With unit "CX" and no quantity the
    // result is " - CX"; the separator and unit remain.
    m_estPro =
        (std::isnan(p.DISPRO) ? QString() : Formato::quantidade(p.DISPRO)) + QStringLiteral(" - ") + p.UNDPRO;
    m_prcTab = std::isnan(p.PRCVEN) ? QString() : Formato::preco(p.PRCVEN);
    m_datAlt = p.DATA();
    m_novPrv = std::isnan(p.NOVPRV) ? QString() : Formato::preco(p.NOVPRV);
    m_desCos = p.DESCOS.isNull() ? QString(QLatin1String("")) : p.DESCOS;
    emit alterado();
}

void Produtos::btVoltar_clickHandler() {
    navegador().pop();
}
