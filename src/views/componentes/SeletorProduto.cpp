/*
 * Turns the picker's boxes and spinners into a search condition. Position, record and tick are
 * kept apart: a spinner tap sets all three, refiltraFamilias reloads the shared family list to fit
 * the group, and filtro reads the ticks and records but not the positions.
 */
#include "views/componentes/SeletorProduto.h"

#include "controllers/FamiliaController.h"
#include "controllers/ProdutoController.h"

void SeletorProduto::abre(int codEmp) {
    if (!m_familias->dataProvider())
        m_familias->getAll(codEmp);
    // The positions return to the first row even when the lists are kept; ticks and records stay
    // as they were.
    iFamilia = 0;
    if (!m_familias->dataProviderGrupo())
        m_familias->getAllGrupo(codEmp);
    iGrupo = 0;
}

void SeletorProduto::refiltraFamilias(int codEmp) {
    // An empty family list (a group without families) must not stop the next reload.
    const auto& g = m_familias->dataProviderGrupo();
    if (!g || iGrupo < 0 || iGrupo >= g->size())
        return;
    grupoVo = g->at(iGrupo);
    if (grupoVo.CODGFA > 0) {
        m_familias->getAll(codEmp, FamiliaController::doGrupo(grupoVo.CODGFA));
    } else {
        m_familias->getAll(codEmp);
        const auto& f = m_familias->dataProvider();
        if (f && iFamilia >= 0 && iFamilia < f->size())
            familiaVo = f->at(iFamilia);
    }
    // A shorter list can leave the position past its end: 7 with only 3 families goes back to 0.
    const auto& f = m_familias->dataProvider();
    if (!f || iFamilia >= f->size())
        iFamilia = 0;
}

void SeletorProduto::ckGrupo_click(int codEmp, bool marcado) {
    ckGrupo = marcado;
    iGrupo = 0;
    refiltraFamilias(codEmp);
}

bool SeletorProduto::spinnerGrupo_click(int codEmp, int indice) {
    const auto& g = m_familias->dataProviderGrupo();
    if (!g || indice < 0 || indice >= g->size())
        return false;
    iGrupo = indice;
    ckGrupo = true;
    refiltraFamilias(codEmp);
    return true;
}

void SeletorProduto::ckFamilia_click(int codEmp, bool marcado) {
    ckFamilia = marcado;
    refiltraFamilias(codEmp);
    iFamilia = 0;
}

bool SeletorProduto::spinnerFamilia_click(int indice) {
    const auto& f = m_familias->dataProvider();
    if (!f || indice < 0 || indice >= f->size())
        return false;
    ckFamilia = true;
    iFamilia = indice;
    familiaVo = f->at(indice);
    return true;
}

Filtro SeletorProduto::filtro(int codCli) const {
    Filtro f;
    // Codes match from their start: typing 12 gives the pattern 12%, which finds 12 and 1205.
    if (!searchCOD.isEmpty())
        f.e(Filtro(QStringLiteral("CAST(P.CODPRO AS TEXT) LIKE ? ESCAPE '\\'"),
                   {Filtro::escapaLike(searchCOD) + QLatin1Char('%')}));
    if (!searchDES.isEmpty())
        f.e(Filtro::contem(QStringLiteral("P.DESPRO"), searchDES));
    // A ticked box whose record has code 0 adds no condition, so such a row restricts nothing.
    if (ckGrupo && grupoVo.CODGFA != 0)
        f.e(Filtro(QStringLiteral("I.CODGFA = ?"), {grupoVo.CODGFA}));
    if (ckFamilia && familiaVo.CODFAM != 0)
        f.e(Filtro(QStringLiteral("P.CODFAM = ?"), {familiaVo.CODFAM}));
    if (ckUltPrc)
        f.e(ProdutoController::compradosPeloCliente(codCli));
    return f;
}
