#pragma once
// Cities with their state (F510CID), read only; the synchronisation fills the table.
// The list starts as the cities of "AC". Conditions are over the city columns.
#include "controllers/BaseController.h"
#include "models/Cidade.h"
#include "platform/Filtro.h"

class CidadeController : public BaseController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList dataProvider READ dataProviderQml NOTIFY dataProviderChanged)
public:
    using BaseController::BaseController;

    void OnPostConstruct() override;

    static Filtro filtroPadrao() { return Filtro(QStringLiteral("ESTCID = 'AC'")); }
    static Filtro porEstado(const QString& estado);
    // Cities of a state whose name begins with the typed text (wildcards in it are literal).
    static Filtro porEstadoENome(const QString& estado, const QString& inicioNome);
    static Filtro porCodigo(int codCid);

    void getAll(const Filtro& condicao = filtroPadrao());
    // "NOMCID - ESTCID" of the city, which becomes the only row of the list; "" and the list
    // untouched when there is no such city.
    QString buscaCidade(int codCid);

    const std::optional<QList<Cidade>>& dataProvider() const { return m_dataProvider; }
    void setDataProvider(std::optional<QList<Cidade>> l);
    QVariantList dataProviderQml() const { return Registro::paraQml(m_dataProvider); }

signals:
    void dataProviderChanged();

private:
    std::optional<QList<Cidade>> m_dataProvider;
};
