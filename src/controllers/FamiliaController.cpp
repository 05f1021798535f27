/*
 * Fills the family and group lists of one company, each from a single query ordered by
 * description. The company code is bound ahead of the condition's values, in the order of the
 * marks.
 */
#include "controllers/FamiliaController.h"

void FamiliaController::getAll(int codEmp, const Filtro& condicao) {
    QVariantList valores{codEmp};
    valores += condicao.valores;
    auto linhas = consulta<Familia>(
        QStringLiteral(
            "SELECT DISTINCT F.CODFAM, F.DESFAM, F.CODCCU, F.CODEMP FROM F511FAM F "
            "INNER JOIN F511IFA I ON I.CODEMP = F.CODEMP AND I.CODCCU = F.CODCCU AND I.CODFAM = F.CODFAM "
            "WHERE F.CODEMP = ? AND ") +
            condicao.texto() + QStringLiteral(" ORDER BY F.DESFAM"),
        valores);
    if (linhas) {
        Familia todos;
        todos.DESFAM = QStringLiteral("TODOS");
        linhas->prepend(todos);
    }
    setDataProvider(std::move(linhas));
}

void FamiliaController::getAllGrupo(int codEmp, const Filtro& condicao) {
    QVariantList valores{codEmp};
    valores += condicao.valores;
    auto linhas = consulta<Grupo>(QStringLiteral("SELECT G.* FROM F511GFA G WHERE G.CODEMP = ? AND ") +
                                      condicao.texto() + QStringLiteral(" ORDER BY G.DESGFA"),
                                  valores);
    if (linhas) {
        Grupo todos;
        todos.DESGFA = QStringLiteral("TODOS");
        linhas->prepend(todos);
    }
    setDataProviderGrupo(std::move(linhas));
}

void FamiliaController::setDataProvider(std::optional<QList<Familia>> l) {
    m_dataProvider = std::move(l);
    emit dataProviderChanged();
}

void FamiliaController::setDataProviderGrupo(std::optional<QList<Grupo>> l) {
    m_dataProviderGrupo = std::move(l);
    emit dataProviderGrupoChanged();
}
