/*
 * Reads the city table into a list that the interface can bind to, and builds the conditions for
 * those reads. The conditions carry their values separately, and getAll binds them in the order of
 * their placeholders. Every new list passes through setDataProvider, which announces the change.
 */
#include "controllers/CidadeController.h"

#include "platform/Erros.h"

void CidadeController::OnPostConstruct() {
    // Runs while the container is built, before the login screen can rebuild a damaged schema:
    // a failure leaves the list null instead of stopping the start.
    try {
        getAll();
    } catch (const DbError& e) {
        qCWarning(lcErros) << "cidades:" << e.mensagem();
        setDataProvider(std::nullopt);
    }
}

Filtro CidadeController::porEstado(const QString& estado) {
    return Filtro(QStringLiteral("ESTCID = ?"), {estado});
}

Filtro CidadeController::porEstadoENome(const QString& estado, const QString& inicioNome) {
    // The percent sign is added after the escaping; added before, it would be matched as a typed
    // character instead of standing for the rest of the name.
    return Filtro::junta({porEstado(estado), Filtro(QStringLiteral("NOMCID LIKE ? ESCAPE '\\'"),
                                                    {Filtro::escapaLike(inicioNome) + QLatin1Char('%')})});
}

Filtro CidadeController::porCodigo(int codCid) {
    return Filtro(QStringLiteral("CODCID = ?"), {codCid});
}

void CidadeController::getAll(const Filtro& condicao) {
    setDataProvider(consulta<Cidade>(QStringLiteral("SELECT * FROM F510CID WHERE ") + condicao.texto() +
                                         QStringLiteral(" ORDER BY NOMCID"),
                                     condicao.valores));
}

QString CidadeController::buscaCidade(int codCid) {
    auto linhas = consulta<Cidade>(QStringLiteral("SELECT * FROM F510CID WHERE CODCID = ?"), {codCid});
    // consulta gives null, not an empty list, when nothing matches, so first() below has a row.
    if (!linhas)
        return QString(QLatin1String(""));
    const Cidade c = linhas->first();
    setDataProvider(QList<Cidade>{c});
    return c.NOMCID + QStringLiteral(" - ") + c.ESTCID;
}

void CidadeController::setDataProvider(std::optional<QList<Cidade>> l) {
    m_dataProvider = std::move(l);
    emit dataProviderChanged();
}
