#pragma once
// The open receivable titles (F550TRC) of the customers, as the synchronisation last brought
// them: one page of titles with list texts and a count, and the total of a filter. Only reads.
// The sort key is one of the four known columns, never text from a screen.
#include "controllers/BaseController.h"
#include "models/Financeiro.h"
#include "platform/Filtro.h"

#include <QStringList>

class FinanceiroController : public BaseController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList dataProvider READ dataProviderQml NOTIFY dataProviderChanged)
public:
    using BaseController::BaseController;

    static constexpr int TamanhoPagina = 30;
    // The sort keys, in the order of the screen's sort list.
    static const QStringList& chavesOrdenacao();

    // One page of titles of the company into dataProvider (null when none). A sort key that is
    // not one of chavesOrdenacao() falls back to the due date.
    void getAll(int offset, const QString& codEmp, const Filtro& condicao = Filtro(),
                const QString& orderBy = QStringLiteral("T.DATVCT"), Contagem contagem = Contagem::Imediata);
    // The count behind NUMREG of getAll, over the values codEmp and the condition's.
    static QString sqlContagem(const Filtro& condicao);
    // The sum of VLRTRC over the same selection, rounded by the engine to 2 places, as text.
    QString getTotal(const QString& codEmp, const Filtro& condicao = Filtro());
    // getTotal of the last getAll's selection, read with its count (so, with Contagem::Adiada,
    // once contagemPronta has come); null while unknown and after a page move.
    const QString& totalDaLista() const { return m_totalDaLista; }

    const std::optional<QList<Financeiro>>& dataProvider() const { return m_dataProvider; }
    void setDataProvider(std::optional<QList<Financeiro>> l);
    QVariantList dataProviderQml() const { return Registro::paraQml(m_dataProvider); }

signals:
    void dataProviderChanged();

private:
    std::optional<QList<Financeiro>> m_dataProvider;
    QString m_totalDaLista;
};
