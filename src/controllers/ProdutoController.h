#pragma once
// The product query: products of one price table with their net price (table price less the
// user's pick-up discount and the discount of the operation and payment condition), maximum
// discount, today's promotion, list text and paging count; the commission bands of a band code;
// and the last price a customer paid for a product. Each query replaces its list and never
// writes the database. A first page is read through the description index alone; the count and
// the ordered keys of the last paged list are remembered (read by the worker when the count is
// asked for later), so that moving between its pages does not read the whole catalogue again;
// any change to the database, made here or through another connection, or a new day, makes them
// be read afresh.
#include "controllers/BaseController.h"
#include "models/Comissao.h"
#include "models/Produto.h"
#include "platform/Filtro.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class ProdutoController : public BaseController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList dataProvider READ dataProviderQml NOTIFY dataProviderChanged)
    Q_PROPERTY(QVariantList dataProviderComissao READ dataProviderComissaoQml NOTIFY dataProviderComissaoChanged)

public:
    using BaseController::BaseController;

    static constexpr int tamanhoPagina = 40;

    // tabela: the price table code; without one each product row is priced by the table whose
    // code equals its own business unit. filtro may use the aliases P, T, F and I.
    // paginado "S": at most one page from inicio; retira "S": the user's pick-up discount applies.
    void getAll(int inicio, const QString& codEmp, const QString& codUsu, std::optional<int> tabela = std::nullopt,
                const Filtro& filtro = Filtro(), const QString& paginado = QStringLiteral("S"),
                const QString& retira = QStringLiteral("N"), const QString& codCon = QStringLiteral("0"),
                const QString& codOpe = QStringLiteral("0"), const QString& codCli = QStringLiteral("0"),
                Contagem contagem = Contagem::Imediata);

    // Whether later pages of the last paged list are cut from its remembered ordered list (read
    // at once for a caller that counts at once, by the worker after the count otherwise).
    bool paginasLembradas() const { return m_lista && m_lista->temChaves; }

    // The products a customer bought before, in a sale (not a bonus), for the condition of getAll.
    static Filtro compradosPeloCliente(int codCli);

    void getComissao(const QString& codEmp, const QString& codCos, const Filtro& filtro = Filtro());

    void getUltPreco(const QString& codEmp, const QString& codCli, const QString& codPro, const QString& codCcu);

    const std::optional<QList<Produto>>& dataProvider() const { return m_dataProvider; }
    void setDataProvider(std::optional<QList<Produto>> l);
    QVariantList dataProviderQml() const { return Registro::paraQml(m_dataProvider); }

    const std::optional<QList<Comissao>>& dataProviderComissao() const { return m_dataProviderComissao; }
    void setDataProviderComissao(std::optional<QList<Comissao>> l);
    QVariantList dataProviderComissaoQml() const { return Registro::paraQml(m_dataProviderComissao); }

signals:
    void dataProviderChanged();
    void dataProviderComissaoChanged();

private:
    // What a remembered list was read for, and the state of the database it was read in.
    struct Assinatura {
        QString codEmp;
        std::optional<int> tabela;
        QString filtro;
        QVariantList valores;
        QString estado;
        bool operator==(const Assinatura& o) const;
    };
    struct Chave {
        qint64 rp;
        qint64 rt;
        double pctdct; // NaN: no band percent
        double przmax;
        double vlrprm;
    };
    struct Lista {
        Assinatura assinatura;
        std::vector<Chave> chaves;
        bool temChaves;  // the whole ordered list has been read
        int numreg;      // ContagemPendente until counted
        bool lembrada;   // false: read inside a transaction of this connection, never reused
    };

    Assinatura assinatura(const QString& codEmp, std::optional<int> tabela, const Filtro& filtro);
    // The remembered list of this query, or a fresh one that knows nothing yet.
    Lista& listaDe(const QString& codEmp, std::optional<int> tabela, const Filtro& filtro);
    void leChaves(Lista& l, const QString& codEmp, std::optional<int> tabela, const Filtro& filtro);
    void leChavesDepois(const QString& codEmp, std::optional<int> tabela, const Filtro& filtro);
    static Chave chaveDe(const QSqlQuery& q);
    Produto primeiroDaLista(const Lista& l, const QString& codEmp, std::optional<int> tabela, const Filtro& filtro);
    static QString sqlContagem(const QString& codEmp, std::optional<int> tabela, const Filtro& filtro,
                               const Produto& primeiro, QVariantList& valores);

    std::optional<QList<Produto>> m_dataProvider;
    std::optional<QList<Comissao>> m_dataProviderComissao;
    std::optional<Lista> m_lista;
    std::shared_ptr<std::atomic<quint64>> m_geracaoChaves = std::make_shared<std::atomic<quint64>>(0);
};
