#pragma once
// The salesperson's customers (F510CLI) and their types (F510TIP): the paged search, one
// customer by key, local numbering, insert and update, the CPF/CNPJ check and punctuation, and
// the statements that carry new and changed customers to the server. It deletes nothing.
// Conditions are over customer columns only, with alias C or none.
#include "controllers/BaseController.h"
#include "models/Cliente.h"
#include "models/TipoCliente.h"
#include "platform/Filtro.h"

#include <QStringList>

class ClienteController : public BaseController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList dataProvider READ dataProviderQml NOTIFY dataProviderChanged)
    Q_PROPERTY(QVariantList dataProviderTipo READ dataProviderTipoQml NOTIFY dataProviderTipoChanged)
    Q_PROPERTY(QStringList SituacaoList READ SituacaoList CONSTANT)
public:
    using BaseController::BaseController;

    static constexpr int TamanhoPagina = 50;

    // The conditions the screens pass; typed text is bound and its wildcards are literal.
    // List screen: name contains, CPF/CNPJ or code begins with (both even when empty), and the
    // situation letter unless it is "T".
    static Filtro filtroLista(const QString& nome, const QString& cpfOuCodigo, const QString& sitCli);
    // Pickers: each part only when something was typed.
    static Filtro filtroBusca(const QString& cpfOuCodigo, const QString& nome);
    static Filtro porCodigo(int codCli) { return Filtro(QStringLiteral("C.CODCLI = ?"), {codCli}); }
    static Filtro porTipo(int codTip) { return Filtro(QStringLiteral("CODTIP = ?"), {codTip}); }

    void getAll(int offset, int codEmp, const Filtro& condicao = Filtro(), Contagem contagem = Contagem::Imediata);
    // The count behind NUMREG of getAll, over the values codEmp and the condition's.
    static QString sqlContagem(const Filtro& condicao);
    void getCliente(int codEmp, int codCli, int codNov);
    int getId(int codVen, int codEmp);
    // The first device number from codNov on that no device customer holds: the numbering is
    // per salesperson, the key is not, so another salesperson's customer may hold the next one.
    int codNovLivre(int codNov);
    void getTipoCliente(int codEmp, const Filtro& condicao = Filtro());
    static QString buscaSituacao(const QString& situacao);
    void incluiCliente(const Cliente& cliente);
    void alteraCliente(const Cliente& cliente);
    static bool validaCPFCNPJ(const QString& tipoPessoa, const QString& numero);
    static QString formataCPFCNPJ(const QString& tipoPessoa, const QString& numero);
    void getClienteExportacao(int codEmp);

    const std::optional<QList<Cliente>>& dataProvider() const { return m_dataProvider; }
    void setDataProvider(std::optional<QList<Cliente>> l);
    QVariantList dataProviderQml() const { return Registro::paraQml(m_dataProvider); }

    const std::optional<QList<TipoCliente>>& dataProviderTipo() const { return m_dataProviderTipo; }
    void setDataProviderTipo(std::optional<QList<TipoCliente>> l);
    QVariantList dataProviderTipoQml() const { return Registro::paraQml(m_dataProviderTipo); }

    static QStringList SituacaoList() {
        return {QStringLiteral("TODOS"), QStringLiteral("ATIVO"), QStringLiteral("INATIVO"),
                QStringLiteral("BLOQUEADO")};
    }

signals:
    void dataProviderChanged();
    void dataProviderTipoChanged();

private:
    std::optional<QList<Cliente>> m_dataProvider;
    std::optional<QList<TipoCliente>> m_dataProviderTipo;
};
