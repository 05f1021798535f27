#include "sync/Importacao.h"

#include "controllers/BaseController.h"
#include "controllers/MensagemController.h"
#include "controllers/PedidoController.h"
#include "platform/DbError.h"
#include "sync/Confinamento.h"

#include <QScopeGuard>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <limits>
#include <optional>
#include <sqlite3.h>

namespace {
struct DefinicaoPasso {
    const char* operacao;
    const char* codigo;
    const char* texto;
};

const DefinicaoPasso kPassos[] = {
    {"atualizaCidade", "E002", "E002 - Erro ao IMPORTAR cidades.Atualização cancelada."},
    {"atualizaTabelaVenda", "E003", "E003 - Erro ao IMPORTAR tabela.Atualização cancelada."},
    {"atualizaOperacaoCliente", "E004", "E004 - Erro ao IMPORTAR operacao.Atualização cancelada."},
    {"atualizaPedido", "E005", "E005 - Erro ao IMPORTAR pedidos.Atualização cancelada."},
    {"atualizaProduto", "E006", "E006 - Erro ao IMPORTAR produto.Atualização cancelada."},
    {"atualizaCliente", "E007", "E007 - Erro ao IMPORTAR clientes.Atualização cancelada."},
    {"atualizaDados", "E008", "E008 - Erro ao IMPORTAR dados.Atualização cancelada."},
    {"atualizaRelatorio", "E009", "E009 - Erro ao IMPORTAR info.rel.Atualização cancelada."},
};

// The tables that step 7 empties, in the order they are emptied.
const char* const kTabelasDados[] = {"F510TIP", "F510CPC", "F511FAM", "F511GFA", "F511IFA",
                                     "F511IMP", "F511PRM", "F512COS", "F512VEN", "F513CON",
                                     "F513DES", "F513OPE", "F513OCU", "F513TRA", "F515CCU",
                                     "F550TRC", "F599MDT", "F599MSG", "F599MSU", "F500RPE"};

const DefinicaoPasso& definicao(int passo) {
    if (passo < Importacao::kPrimeiroPasso || passo > Importacao::kUltimoPasso)
        throw std::invalid_argument("passo de importação inexistente");
    return kPassos[passo - 1];
}

// An order typed on the device and not yet accepted by the server.
const char* const kPedidoPendente = "(IFNULL(%1.SITPDF, '') = 'D' AND IFNULL(%1.CODINT, 0) IN (0, ''))";

qlonglong codigoDe(const QString& codigo, const char* nome) {
    bool ok = false;
    const qlonglong v = codigo.trimmed().toLongLong(&ok);
    if (!ok)
        throw DbError(QStringLiteral("Código de %1 inválido para a limpeza dos dados exportados.")
                          .arg(QLatin1String(nome)),
                      QString());
    return v;
}

bool ehLista(const QVariant& v) {
    const int t = v.typeId();
    return t == QMetaType::QVariantList || t == QMetaType::QStringList;
}

qsizetype tamanho(const QVariant& lista) {
    if (lista.typeId() == QMetaType::QStringList)
        return static_cast<const QStringList*>(lista.constData())->size();
    return static_cast<const QVariantList*>(lista.constData())->size();
}

// Whether the text holds more than one statement; only asked after a failure, to say why.
bool maisDeUmComando(sqlite3* h, const QString& texto) {
    if (!h)
        return false;
    const QByteArray u = texto.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* resto = nullptr;
    if (sqlite3_prepare_v2(h, u.constData(), int(u.size()), &st, &resto) != SQLITE_OK) {
        sqlite3_finalize(st);
        return false;
    }
    sqlite3_finalize(st);
    return resto && !QByteArray(resto).trimmed().isEmpty();
}
// A server text run straight on the step's connection, in UTF-8: through the Qt driver each
// text goes over in UTF-16 for the engine to convert back, a good part of a step's time. The
// cage is the connection's own (authorizer, progress handler, limits), so it holds here alike;
// like the driver, one statement per text and a query stops at its first row.
void executaNaConexao(sqlite3* h, const QString& texto) {
    if (!h)
        throw DbError(QStringLiteral("Conexão do banco de dados indisponível."), texto);
    const QByteArray u = texto.toUtf8();
    if (u.size() >= std::numeric_limits<int>::max())
        throw DbError(QStringLiteral("Comando grande demais."), texto);
    sqlite3_stmt* st = nullptr;
    const char* resto = nullptr;
    // The length with the terminating zero spares the engine a copy.
    int rc = sqlite3_prepare_v2(h, u.constData(), int(u.size()) + 1, &st, &resto);
    const auto fim = qScopeGuard([&] { sqlite3_finalize(st); });
    if (rc != SQLITE_OK)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(h)), texto);
    if (resto && *resto && !QString::fromUtf8(resto).trimmed().isEmpty())
        throw DbError(QStringLiteral("Mais de um comando no mesmo texto."), texto);
    if (!st)
        throw DbError(QStringLiteral("Nenhum comando no texto."), texto);
    rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(h)), texto);
}

// The rows of the step's tables that belong to the device and no server text may create, change
// or delete: typed orders and quotes with their items, and customers created or changed here.
// Compared whole, as stored, before the commit: whatever way a text found to reach them
// (a REPLACE that deletes without a delete trigger, an update that moves a key) shows.
struct LinhasDoAparelho {
    QString tabela;
    QList<QByteArray> linhas;
};

QList<LinhasDoAparelho> linhasDoAparelho(sqlite3* h, int passo) {
    struct Consulta {
        const char* tabela;
        const char* condicao;
    };
    static const Consulta pedidos[] = {{"F530PDF", "IFNULL(CODINT, 0) IN (0, '')"},
                                       {"F530IPF", "IFNULL(CODINT, 0) IN (0, '')"}};
    static const Consulta clientes[] = {{"F510CLI", "STUCLI IN ('A', 'N')"}};
    QList<LinhasDoAparelho> r;
    if (passo != 4 && passo != 6)
        return r;
    for (const Consulta& c : passo == 4 ? QList<Consulta>(std::begin(pedidos), std::end(pedidos))
                                        : QList<Consulta>(std::begin(clientes), std::end(clientes))) {
        const QByteArray sql = QByteArrayLiteral("SELECT * FROM ") + c.tabela + " WHERE " + c.condicao;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
            const QString erro = QString::fromUtf8(sqlite3_errmsg(h));
            sqlite3_finalize(st);
            throw DbError(erro, QString::fromUtf8(sql));
        }
        LinhasDoAparelho t{QString::fromLatin1(c.tabela), {}};
        const int colunas = sqlite3_column_count(st);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            // Each value with its storage class, so that 1, 1.0 and '1' differ.
            QByteArray linha;
            for (int i = 0; i < colunas; ++i) {
                const int tipo = sqlite3_column_type(st, i);
                linha += char(tipo);
                if (tipo == SQLITE_INTEGER) {
                    const qint64 v = sqlite3_column_int64(st, i);
                    linha.append(reinterpret_cast<const char*>(&v), sizeof v);
                } else if (tipo == SQLITE_FLOAT) {
                    const double v = sqlite3_column_double(st, i);
                    linha.append(reinterpret_cast<const char*>(&v), sizeof v);
                } else if (tipo != SQLITE_NULL) {
                    const char* v = static_cast<const char*>(sqlite3_column_blob(st, i));
                    const int n = sqlite3_column_bytes(st, i);
                    linha += QByteArray::number(n) + ':';
                    linha.append(v, n);
                }
            }
            t.linhas.append(linha);
        }
        if (rc != SQLITE_DONE) {
            const QString erro = QString::fromUtf8(sqlite3_errmsg(h));
            sqlite3_finalize(st);
            throw DbError(erro, QString::fromUtf8(sql));
        }
        sqlite3_finalize(st);
        std::sort(t.linhas.begin(), t.linhas.end());
        r.append(t);
    }
    return r;
}
} // namespace

struct Importacao::Execucao {
    int passo = 0;
    QVariantList listas;
    qsizetype total = 0;
    qsizetype feitos = 0;
    qsizetype externa = 0;
    qsizetype interna = 0;
    bool comecou = false;
    sqlite3* conexao = nullptr; // looked up once: the driver hands it out wrapped in a QVariant
    QString invalido;
    std::unique_ptr<Confinamento> jaula;
    // The device's own rows in the step's tables, as they stood after the clearing.
    QList<LinhasDoAparelho> aparelho;
    // Step 7: the unsent messages and their recipients, aside while the server's texts run.
    QList<QVariantList> mensagens;
    QList<QVariantList> destinatarios;
};

QString Importacao::linhasDoAparelhoMudaram(const Execucao& e) {
    const QList<LinhasDoAparelho> agora = linhasDoAparelho(e.conexao, e.passo);
    for (qsizetype i = 0; i < agora.size(); ++i)
        if (agora.at(i).linhas != e.aparelho.value(i).linhas)
            return agora.at(i).tabela;
    return QString();
}

Importacao::Importacao(BaseController& conexao, QObject* parent)
    : QObject(parent)
    , m_conexao(conexao) {
    m_fatias.setSingleShot(true);
    m_fatias.setInterval(0);
    connect(&m_fatias, &QTimer::timeout, this, &Importacao::fatia);
}

Importacao::~Importacao() {
    if (m_exec && m_exec->comecou)
        desfaz(*m_exec);
}

// ---- what the steps are ----

QString Importacao::operacao(int passo) {
    return QString::fromLatin1(definicao(passo).operacao);
}

QString Importacao::codigoErro(int passo) {
    return QString::fromLatin1(definicao(passo).codigo);
}

QString Importacao::textoErro(int passo) {
    return QString::fromUtf8(definicao(passo).texto);
}

QString Importacao::textoProgresso(int passo) {
    definicao(passo);
    return QStringLiteral("Salvando no banco de dados %1...").arg(passo);
}

QStringList Importacao::tabelas(int passo) {
    definicao(passo);
    switch (passo) {
    case 1:
        return {QStringLiteral("F510CID")};
    case 2:
        return {QStringLiteral("F511TAB")};
    case 3:
        return {QStringLiteral("F510OPC")};
    case 4:
        return {QStringLiteral("F530PDF"), QStringLiteral("F530IPF")};
    case 5:
        return {QStringLiteral("F511PRO")};
    case 6:
        return {QStringLiteral("F510CLI")};
    case 7: {
        // The agenda and the stock counts are the device's own: the step only ages them out.
        QStringList r;
        for (const char* t : kTabelasDados)
            r.append(QString::fromLatin1(t));
        return r;
    }
    default:
        return {QStringLiteral("F500RSV")};
    }
}

QString Importacao::mensagemFalha(int passo, const QString& descricao) {
    return textoErro(passo) + QStringLiteral("\n\n") + descricao.left(50) + QLatin1Char('\n') +
           descricao.mid(50, 60);
}

// ---- clearing ----

void Importacao::executa(const QString& comando, const QString& flag) {
    m_conexao.executaComandoTransacao(comando, flag);
}

void Importacao::deletaCidade() {
    executa(QStringLiteral("DELETE FROM F510CID"));
}

void Importacao::deletaTabelaVendas() {
    executa(QStringLiteral("DELETE FROM F511TAB"));
}

void Importacao::deletaOperacaoCliente() {
    executa(QStringLiteral("DELETE FROM F510OPC"));
}

void Importacao::deletaPedido() {
    // A typed order still on the device is one the export could not send: it stays, so that it
    // is not lost; the server's orders (sent, invoiced, cancelled) are replaced. Quotes stay.
    const QString pendenteP = QString::fromLatin1(kPedidoPendente).arg(QStringLiteral("P"));
    const QString pendente = QString::fromLatin1(kPedidoPendente).arg(QStringLiteral("F530PDF"));
    executa(QStringLiteral(
                "DELETE FROM F530IPF WHERE EXISTS (SELECT 1 FROM F530PDF P WHERE P.CODEMP = F530IPF.CODEMP "
                "AND P.CODINT = F530IPF.CODINT AND P.CODPDF = F530IPF.CODPDF AND P.PDFORC = 'N' AND NOT ") +
            pendenteP + QLatin1Char(')'));
    executa(QStringLiteral("DELETE FROM F530PDF WHERE PDFORC = 'N' AND NOT ") + pendente);
}

void Importacao::deletaProduto() {
    executa(QStringLiteral("DELETE FROM F511PRO"));
}

void Importacao::deletaCliente() {
    // A customer created on the device that no export has sent yet stays; its key (CODNOV from
    // 9900001, CODCLI 0) never meets a server customer's (CODNOV 0).
    executa(QStringLiteral("DELETE FROM F510CLI WHERE IFNULL(STUCLI, '') <> 'N'"));
}

void Importacao::deletaDados() {
    // Messages written here and not yet sent stay with their recipients, like the device's
    // orders and customers in steps 4 and 6: they go with their writer's next run.
    for (const char* t : kTabelasDados) {
        const QLatin1String tabela(t);
        if (tabela == QLatin1String("F599MSG"))
            executa(QStringLiteral("DELETE FROM F599MSG WHERE ENVMSG IS NOT 'N'"));
        else if (tabela == QLatin1String("F599MDT"))
            executa(QStringLiteral("DELETE FROM F599MDT WHERE NOT EXISTS (SELECT 1 FROM F599MSG M WHERE "
                                   "M.CODEMP IS F599MDT.CODEMP AND M.CODINT IS F599MDT.CODINT AND M.ENVMSG = 'N')"));
        else
            executa(QStringLiteral("DELETE FROM ") + tabela);
    }
    // Only well-formed date texts age out; DATE() alone would also read a bare number as a day,
    // and it passes a day the month does not have (30 February) unchanged, where a modifier
    // moves it on.
    executa(
        QStringLiteral("DELETE FROM F510AGE WHERE DATEVE GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]*' "
                       "AND DATE(DATEVE, '+0 day') = DATE(DATEVE) "
                       "AND DATE(DATEVE) < DATE('now', '-90 day', 'localtime')"));
    executa(
        QStringLiteral("DELETE FROM F511EST WHERE DATEST GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]*' "
                       "AND DATE(DATEST, '+0 day') = DATE(DATEST) "
                       "AND DATE(DATEST) < DATE('now', 'start of month', '-90 day', 'localtime')"));
}

// While the server's texts of step 7 run, the unsent messages that its clearing kept wait aside,
// out of their reach; afterwards they come back, each under its number unless a server message
// took it, then under the next free one (the number never leaves the device).
namespace {
const char* const kColunasMensagem = "CODINT, CODEMP, USUREM, TITMSG, DESMSG, DATMSG, SITMSG, ENVMSG";

QList<QVariantList> linhasDe(BaseController& c, const QString& sql) {
    QList<QVariantList> r;
    QSqlQuery q = c.executa(sql);
    while (q.next()) {
        QVariantList l;
        for (int i = 0; i < q.record().count(); ++i)
            l.append(q.value(i));
        r.append(l);
    }
    return r;
}
} // namespace

void Importacao::guardaMensagens(Execucao& e) {
    e.mensagens = linhasDe(m_conexao, QStringLiteral("SELECT %1 FROM F599MSG ORDER BY rowid")
                                          .arg(QLatin1String(kColunasMensagem)));
    e.destinatarios = linhasDe(m_conexao, QStringLiteral("SELECT CODUSU, CODEMP, CODINT FROM F599MDT ORDER BY rowid"));
    executa(QStringLiteral("DELETE FROM F599MDT"));
    executa(QStringLiteral("DELETE FROM F599MSG"));
}

void Importacao::devolveMensagens(Execucao& e) {
    // First every message whose number is still free, then the others under new numbers, so
    // that one moved never pushes another off its own.
    QList<QVariantList> movidas;
    const auto devolve = [&](QVariantList m, bool renumera) {
        const QVariant numero = m.at(0), empresa = m.at(1);
        QSqlQuery livre = m_conexao.executa(
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM F599MSG WHERE CODEMP IS ? AND CODINT = ?) OR EXISTS "
                           "(SELECT 1 FROM F599MDT WHERE CODEMP IS ? AND CODINT = ?), MAX(IFNULL((SELECT MAX(CODINT) "
                           "FROM F599MSG WHERE CODEMP IS ?), 0), IFNULL((SELECT MAX(CODINT) FROM F599MDT WHERE "
                           "CODEMP IS ?), 0)) + 1"),
            {empresa, numero, empresa, numero, empresa, empresa});
        if (livre.next() && livre.value(0).toBool()) {
            if (!renumera)
                return movidas.append(m);
            m[0] = livre.value(1);
        }
        m_conexao.executa(QStringLiteral("INSERT INTO F599MSG (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                              .arg(QLatin1String(kColunasMensagem)),
                          m);
        for (const QVariantList& d : std::as_const(e.destinatarios))
            if (d.at(1) == empresa && d.at(2) == numero)
                m_conexao.executa(QStringLiteral("INSERT INTO F599MDT (CODUSU, CODEMP, CODINT) VALUES (?, ?, ?)"),
                                  {d.at(0), empresa, m.at(0)});
    };
    for (const QVariantList& m : std::as_const(e.mensagens))
        devolve(m, false);
    for (const QVariantList& m : std::as_const(movidas))
        devolve(m, true);
    e.mensagens.clear();
    e.destinatarios.clear();
}

void Importacao::seguemClientes() {
    // A customer created here comes back from the server under the server's key once sent; an
    // order or quote typed for it still holds the device's key. The creation stamp it also holds
    // finds the server's copy, so that the order keeps a customer (and its place in the list).
    const QString mesmo = QStringLiteral(
        "FROM F510CLI C WHERE C.CODNOW = F530PDF.NOWCLI AND C.CODEMP = F530PDF.CODEMP "
        "ORDER BY C.CODNOV, C.CODCLI LIMIT 1");
    executa(QStringLiteral("UPDATE F530PDF SET CODCLI = (SELECT C.CODCLI %1), CODNOV = (SELECT C.CODNOV %1) "
                           "WHERE IFNULL(CODINT, 0) IN (0, '') AND IFNULL(NOWCLI, '') <> '' "
                           "AND NOT EXISTS (SELECT 1 FROM F510CLI C WHERE C.CODCLI = F530PDF.CODCLI "
                           "AND C.CODNOV = F530PDF.CODNOV) AND EXISTS (SELECT 1 %1)")
                .arg(mesmo));
}

void Importacao::deletaDadosRelatorio() {
    executa(QStringLiteral("DELETE FROM F500RSV"));
}

void Importacao::limpaPasso(int passo) {
    definicao(passo);
    switch (passo) {
    case 1:
        deletaCidade();
        break;
    case 2:
        deletaTabelaVendas();
        break;
    case 3:
        deletaOperacaoCliente();
        break;
    case 4:
        deletaPedido();
        break;
    case 5:
        deletaProduto();
        break;
    case 6:
        deletaCliente();
        break;
    case 7:
        deletaDados();
        break;
    default:
        deletaDadosRelatorio();
        break;
    }
}

void Importacao::deletaDadosNovos(const QString& codEmp, const QString& codUsu) {
    if (m_exec)
        throw DbError(QStringLiteral("Uma importação está em andamento."), QString());
    const QString empresa = QString::number(codigoDe(codEmp, "empresa"));
    const QString usuario = QString::number(codigoDe(codUsu, "usuário"));
    try {
        // Items of the exported orders first: whether an order was exported depends on its items.
        executa(
            QStringLiteral(
                "DELETE FROM F530IPF WHERE EXISTS (SELECT 1 FROM F530PDF P WHERE P.CODEMP = F530IPF.CODEMP "
                "AND P.CODINT = F530IPF.CODINT AND P.CODPDF = F530IPF.CODPDF AND ") +
                PedidoController::condicaoExportavel(QStringLiteral("P"), empresa) + QLatin1Char(')'),
            QStringLiteral("I"));
        // Now the exported orders have no item left, like the typed orders that never had one.
        executa(QStringLiteral(
            "DELETE FROM F530PDF WHERE PDFORC = 'N' AND SITPDF = 'D' AND NOT EXISTS (SELECT 1 FROM "
            "F530IPF I WHERE I.CODEMP IS F530PDF.CODEMP AND I.CODINT IS F530PDF.CODINT "
            "AND I.CODPDF IS F530PDF.CODPDF)"));
        executa(QStringLiteral("DELETE FROM F510CLI WHERE STUCLI IN ('A', 'N') AND CODEMP = %1").arg(empresa));
        // The exported messages stay until step 7 replaces them, marked as sent ("E", as the
        // server's copy will be) in the same transaction, so that no later run sends them again.
        executa(QStringLiteral("UPDATE F599MSG SET ENVMSG = 'E' WHERE ") +
                MensagemController::condicaoExportavel(QStringLiteral("F599MSG"), empresa, usuario));
        executa(QString(), QStringLiteral("F"));
    } catch (...) {
        try {
            executa(QString(), QStringLiteral("E"));
        } catch (const DbError&) {
        }
        throw;
    }
}

void Importacao::limpaUsuarioInativo(const QString& codEmp, const QString& codUsu) {
    deletaDadosNovos(codEmp, codUsu);
    try {
        executa(QString(), QStringLiteral("I"));
        for (int p = kPrimeiroPasso; p <= kUltimoPasso; ++p)
            limpaPasso(p);
        executa(QString(), QStringLiteral("F"));
    } catch (...) {
        try {
            executa(QString(), QStringLiteral("E"));
        } catch (const DbError&) {
        }
        throw;
    }
}

// ---- the login statement ----

void Importacao::aplicaUsuario(const QString& comando) {
    if (m_exec)
        throw DbError(QStringLiteral("Uma importação está em andamento."), QString());
    Confinamento jaula(m_conexao.handle(), {QStringLiteral("F599USU")}, false);
    try {
        Confinamento::TextoServidor servidor(jaula);
        if (!jaula.tipoPermitido(comando))
            throw DbError(jaula.recusa(), comando);
        m_conexao.executaComando(comando);
    } catch (const DbError& e) {
        if (!jaula.recusa().isEmpty())
            throw DbError(QStringLiteral("Comando não permitido na importação: ") + jaula.recusa(),
                          e.comando());
        if (maisDeUmComando(m_conexao.handle(), comando))
            throw DbError(QStringLiteral("Mais de um comando no mesmo texto."), e.comando());
        throw;
    }
}

// ---- steps ----

QString Importacao::validaResultado(const QVariant& resultado, qsizetype* total) {
    *total = 0;
    if (!ehLista(resultado))
        return QStringLiteral("O resultado da importação não é uma lista.");
    if (resultado.typeId() == QMetaType::QStringList) {
        if (!static_cast<const QStringList*>(resultado.constData())->isEmpty())
            return QStringLiteral("O elemento 1 do resultado não é uma lista.");
        return QString();
    }
    const auto& listas = *static_cast<const QVariantList*>(resultado.constData());
    for (qsizetype i = 0; i < listas.size(); ++i) {
        const QVariant& l = listas.at(i);
        if (!ehLista(l))
            return QStringLiteral("O elemento %1 do resultado não é uma lista.").arg(i + 1);
        if (l.typeId() == QMetaType::QVariantList) {
            const auto& textos = *static_cast<const QVariantList*>(l.constData());
            for (qsizetype j = 0; j < textos.size(); ++j) {
                const int t = textos.at(j).typeId();
                if (t != QMetaType::QString && t != QMetaType::UnknownType && t != QMetaType::Nullptr)
                    return QStringLiteral("O item %1 da lista %2 do resultado não é um texto.")
                        .arg(j + 1)
                        .arg(i + 1);
            }
        }
        *total += tamanho(l);
    }
    return QString();
}

void Importacao::desfaz(Execucao& e) {
    std::optional<Confinamento::FimProprio> proprio;
    if (e.jaula)
        proprio.emplace(*e.jaula);
    try {
        executa(QString(), QStringLiteral("E"));
    } catch (const DbError&) {
    }
    proprio.reset();
    e.jaula.reset();
}

void Importacao::falha(Execucao& e, const QString& descricao) {
    desfaz(e);
    throw FalhaImportacao(e.passo, codigoErro(e.passo), descricao);
}

void Importacao::comeca(Execucao& e) {
    e.conexao = m_conexao.handle();
    e.jaula = std::make_unique<Confinamento>(e.conexao, tabelas(e.passo), true);
    e.comecou = true;
    try {
        {
            Confinamento::FimProprio proprio(*e.jaula);
            executa(QString(), QStringLiteral("F"));
            executa(QString(), QStringLiteral("I"));
        }
        limpaPasso(e.passo);
        if (e.passo == 7)
            guardaMensagens(e);
        e.aparelho = linhasDoAparelho(e.conexao, e.passo);
    } catch (const DbError& erro) {
        falha(e, erro.mensagem() + QStringLiteral(" - ") + erro.comando());
    }
    emit progresso(textoProgresso(e.passo));
}

void Importacao::executaTexto(Execucao& e, const QString& texto) {
    try {
        Confinamento::TextoServidor servidor(*e.jaula);
        if (!e.jaula->tipoPermitido(texto))
            throw DbError(e.jaula->recusa(), texto);
        executaNaConexao(e.conexao, texto);
    } catch (const DbError& erro) {
        if (!e.jaula->recusa().isEmpty())
            falha(e, QStringLiteral("Comando não permitido na importação: ") + e.jaula->recusa() +
                         QStringLiteral(" - ") + texto);
        if (e.jaula->excedeu() == Confinamento::Excesso::Trabalho)
            falha(e, QStringLiteral("Comando interrompido por exceder o limite de processamento - ") + texto);
        if (e.jaula->excedeu() == Confinamento::Excesso::Tempo)
            falha(e, QStringLiteral("Comando interrompido por exceder o limite de tempo de %1 ms - ")
                             .arg(Confinamento::kLimiteTempoMs) +
                         texto);
        if (maisDeUmComando(e.conexao, texto))
            falha(e, QStringLiteral("Mais de um comando no mesmo texto - ") + texto);
        falha(e, erro.mensagem() + QStringLiteral(" - ") + texto);
    }
    // An engine failure (disk full, out of memory) may end the whole transaction by itself;
    // running on would commit every later text one by one.
    if (!e.conexao || sqlite3_get_autocommit(e.conexao) || e.jaula->transacaoInterrompida())
        falha(e, QStringLiteral("A transação da importação foi encerrada durante o comando - ") + texto);
}

bool Importacao::avanca(Execucao& e, qint64 orcamentoMs) {
    QElapsedTimer relogio;
    relogio.start();
    bool rodou = false;
    while (e.externa < e.listas.size()) {
        const QVariant& lista = e.listas.at(e.externa);
        const bool deTextos = lista.typeId() == QMetaType::QStringList;
        const qsizetype n = tamanho(lista);
        while (e.interna < n) {
            if (deTextos) {
                const QString& t = static_cast<const QStringList*>(lista.constData())->at(e.interna);
                ++e.interna;
                if (!t.isEmpty())
                    executaTexto(e, t);
            } else {
                const QVariant& v = static_cast<const QVariantList*>(lista.constData())->at(e.interna);
                ++e.interna;
                if (v.typeId() == QMetaType::QString) {
                    const QString& t = *static_cast<const QString*>(v.constData());
                    if (!t.isEmpty())
                        executaTexto(e, t);
                }
            }
            ++e.feitos;
            rodou = true;
            // After every text: one slow text must not carry the slice far past its target.
            if (orcamentoMs >= 0 && relogio.elapsed() >= orcamentoMs)
                return false;
        }
        ++e.externa;
        e.interna = 0;
    }
    // The check of the device's rows and the commit (a sync to disk) get a slice of their own.
    if (orcamentoMs >= 0 && rodou)
        return false;
    QString alterada;
    try {
        if (e.passo == 7)
            devolveMensagens(e);
        alterada = linhasDoAparelhoMudaram(e);
    } catch (const DbError& erro) {
        falha(e, erro.mensagem() + QStringLiteral(" - ") + erro.comando());
    }
    if (!alterada.isEmpty())
        falha(e, QStringLiteral("Os comandos do servidor alteraram linhas do aparelho em %1.").arg(alterada));
    try {
        if (e.passo == 6)
            seguemClientes();
        Confinamento::FimProprio proprio(*e.jaula);
        executa(QString(), QStringLiteral("F"));
    } catch (const DbError& erro) {
        falha(e, erro.mensagem() + QStringLiteral(" - ") + erro.comando());
    }
    e.jaula.reset();
    return true;
}

void Importacao::aplica(int passo, const QVariant& resultado) {
    definicao(passo);
    if (m_exec)
        throw FalhaImportacao(passo, codigoErro(passo),
                              QStringLiteral("Outra importação está em andamento."));
    qsizetype total = 0;
    const QString invalido = validaResultado(resultado, &total);
    if (!invalido.isEmpty())
        throw FalhaImportacao(passo, codigoErro(passo), invalido);
    Execucao e;
    e.passo = passo;
    e.total = total;
    if (resultado.typeId() == QMetaType::QVariantList)
        e.listas = resultado.toList();
    comeca(e);
    avanca(e, -1);
}

bool Importacao::inicia(int passo, const QVariant& resultado) {
    definicao(passo);
    if (m_exec)
        return false;
    m_exec = std::make_unique<Execucao>();
    m_exec->passo = passo;
    // A result of the wrong shape is reported like any other failure, from the event loop,
    // before a row is touched.
    m_exec->invalido = validaResultado(resultado, &m_exec->total);
    if (m_exec->invalido.isEmpty() && resultado.typeId() == QMetaType::QVariantList)
        m_exec->listas = resultado.toList();
    m_fatias.start();
    return true;
}

void Importacao::cancela() {
    m_fatias.stop();
    if (!m_exec)
        return;
    if (m_exec->comecou)
        desfaz(*m_exec);
    m_exec.reset();
}

void Importacao::fatia() {
    if (!m_exec)
        return;
    Execucao& e = *m_exec;
    try {
        if (!e.invalido.isEmpty())
            throw FalhaImportacao(e.passo, codigoErro(e.passo), e.invalido);
        bool fim = false;
        if (!e.comecou) {
            // The clearing of a full table and the snapshot of the device's rows: a slice alone.
            comeca(e);
        } else {
            if (!m_conexao.transacaoAberta() || e.jaula->transacaoInterrompida())
                falha(e, QStringLiteral("A transação da importação foi encerrada por outra operação."));
            // Slices short enough that the screen keeps drawing and answering between them.
            fim = avanca(e, 25);
        }
        const int passo = e.passo;
        const qsizetype feitos = e.feitos, total = e.total;
        if (fim)
            m_exec.reset();
        else
            m_fatias.start();
        emit andamento(passo, fim ? total : feitos, total);
        if (fim)
            emit passoConcluido(passo);
    } catch (const FalhaImportacao& f) {
        m_exec.reset();
        emit passoFalhou(f.passo(), f.codigo(), f.descricao());
    }
}
