#pragma once
// The state and rules of the product picker that the order-item and stock-count screens share:
// code and description search, group and family boxes with their spinners, the bought-before
// box, and the search condition they make. It only reloads the shared family lists; the screen
// runs the product query with the condition and its own pricing arguments.
#include "models/Familia.h"
#include "models/Grupo.h"
#include "platform/Filtro.h"

#include <QString>

class FamiliaController;

class SeletorProduto {
public:
    explicit SeletorProduto(FamiliaController* familias)
        : m_familias(familias) {}

    // The callout opened: lists that this or another screen already loaded stay as they are.
    void abre(int codEmp);
    // Box and spinner taps; the spinner taps return false for a position outside the list.
    void ckGrupo_click(int codEmp, bool marcado);
    bool spinnerGrupo_click(int codEmp, int indice);
    void ckFamilia_click(int codEmp, bool marcado);
    bool spinnerFamilia_click(int indice);

    // The search condition; every typed value is bound, LIKE wildcards in it are literal.
    Filtro filtro(int codCli) const;

    QString searchCOD, searchDES;
    bool ckGrupo = false, ckFamilia = false, ckUltPrc = false;
    int iGrupo = 0, iFamilia = 0, iProduto = 0;
    Grupo grupoVo;
    Familia familiaVo;

private:
    void refiltraFamilias(int codEmp);

    FamiliaController* m_familias;
};
