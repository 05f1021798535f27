#pragma once
// The reports controller: read-only queries that fill dataProviderRelatorio with generic report
// rows (null when nothing is found), and the HTML document of those rows. Every typed or chosen
// value is bound; the customer condition of the average and stock reports is built here.
// Orders join customers on the whole customer key (company, CODCLI, CODNOV), so the customers
// created on the device (all CODCLI 0) never share orders; stock counts are keyed by CODCLI alone.
#include "controllers/BaseController.h"
#include "models/Relatorio.h"
#include "platform/Filtro.h"

#include <QStringList>

struct Cliente;

class RelatorioController : public BaseController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList dataProviderRelatorio READ dataProviderRelatorioQml NOTIFY dataProviderRelatorioChanged)
public:
    using BaseController::BaseController;

    // The period choices of the average report, in the picker's order.
    static const QString kMesAnterior;       // "MENSAL - MÊS ANTERIOR"
    static const QString kDoisMesesAnteriores; // "MENSAL - 2 MESES ANTERIORES"
    static const QString kUltimos15Dias;     // "ULTIMOS 15 DIAS"
    static QStringList tiposMedia() { return {kMesAnterior, kDoisMesesAnteriores, kUltimos15Dias}; }

    // A period of the average report from today's local date; valido false for an unknown label.
    struct PeriodoMedia {
        bool valido = false;
        QString primeiroDia; // YYYY-MM-DD
        QString ultimoDia;   // YYYY-MM-DD
        QString divisor;
        QString rotulo;
    };
    PeriodoMedia periodoMedia(const QString& rotulo);

    // Customers whose RAZCLI contains the chosen one's and whose CPFCGC or code (as text) begins
    // with the chosen one's; every value bound, LIKE wildcards literal. Alias C (F510CLI).
    static Filtro condicaoCliente(const QString& razCli, const QString& cpfCgc, const QString& codCli);
    static Filtro condicaoCliente(const Cliente& cliente);

    // Pending items of the company between two dates typed as dd/mm/yyyy (both included); with
    // somenteComEstoque only products with available stock are listed (the total is unaffected).
    void getPendencias(const QString& codEmp, const QString& datIni, const QString& datFim,
                       bool somenteComEstoque = false);
    // The items of every order of the company with this number, one group per order (CODINT).
    void getImpPedido(const QString& codEmp, const QString& codPdf);
    // Seven summary lines per goal row of the salesperson and month (MM/YYYY, exact text).
    void getResumoMensal(const QString& codEmp, const QString& codVen, const QString& mesMet);
    // Average purchase per product of the customers of the condition over a period.
    void getRelMediaCliente(const Filtro& condicaoCliente, const QString& primeiroDia, const QString& ultimoDia,
                            const QString& divisor, const QString& rotulo);
    // Stock counts of the customers of the condition with the purchases of each count's period.
    void getRelEstoque(const Filtro& condicaoCliente);

    // The HTML document of report rows (see util/RelatorioHtml.h); totals rounded by the engine.
    QString toHTML(const QString& titulo, const QString& colunas, const QString& numColunas,
                   const QList<Relatorio>& linhas, const QString& numTotais = QStringLiteral("0"),
                   const QStringList& rotulosTotais = {}, const QString& zebrado = QStringLiteral("N"));

    const std::optional<QList<Relatorio>>& dataProviderRelatorio() const { return m_dataProviderRelatorio; }
    void setDataProviderRelatorio(std::optional<QList<Relatorio>> l);
    QVariantList dataProviderRelatorioQml() const { return Registro::paraQml(m_dataProviderRelatorio); }

signals:
    void dataProviderRelatorioChanged();

private:
    std::optional<QList<Relatorio>> m_dataProviderRelatorio;
};
