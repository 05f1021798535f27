// The company server with a sample company, to run a whole synchronisation by hand against it.
//   servidor_empresa [--endereco 127.0.0.1]... [--porta 911] [--servico NOME] [--grande] [--sql]
// The user is "VENDEDOR" with the password "1234"; --grande multiplies the catalogue, the
// customers and the orders. Ends with Ctrl+C.
#include "ServidorEmpresa.h"
#include "controllers/UsuarioController.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

const QString NomeUsuario = QStringLiteral("VENDEDOR");
const QString Senha = QStringLiteral("1234");
constexpr int Empresa = 1;
constexpr int Vendedor = 150;
constexpr int CentroCusto = 10;

QString sql(const QString& t) { return QLatin1Char('\'') + QString(t).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }

// Statements in lists of at most 500, as a gateway splits a long answer.
QVariant emListas(const QStringList& comandos) {
    QVariantList l;
    for (qsizetype i = 0; i < comandos.size(); i += 500)
        l.append(QVariant(comandos.mid(i, 500)));
    return l;
}

// A small sample company; fills every table that a step replaces.
class EmpresaDeExemplo {
public:
    explicit EmpresaDeExemplo(bool grande, QString servico, QString host)
        : m_fator(grande ? 200 : 1)
        , m_servico(std::move(servico))
        , m_host(std::move(host)) {}

    std::optional<QVariant> resultado(const QString& op, const QVariantList& args) const {
        if (op == QLatin1String("atualizaUsuario"))
            return usuario(args.value(0).toString(), args.value(1).toString());
        if (op == QLatin1String("comandoExporta"))
            return QVariant(QStringLiteral("OK"));
        if (op == QLatin1String("atualizaCidade"))
            return emListas(cidades());
        if (op == QLatin1String("atualizaTabelaVenda"))
            return emListas(tabelas());
        if (op == QLatin1String("atualizaOperacaoCliente"))
            return emListas(operacoesCliente());
        if (op == QLatin1String("atualizaPedido"))
            return emListas(pedidos());
        if (op == QLatin1String("atualizaProduto"))
            return emListas(produtos());
        if (op == QLatin1String("atualizaCliente"))
            return emListas(clientes());
        if (op == QLatin1String("atualizaDados"))
            return emListas(dados());
        if (op == QLatin1String("atualizaRelatorio"))
            return emListas(relatorio());
        return std::nullopt;
    }

private:
    int produtosN() const { return 20 * m_fator; }
    int clientesN() const { return 10 * m_fator; }
    int cidadesN() const { return 5 * m_fator; }

    QVariant usuario(const QString& nome, const QString& senha) const {
        if (nome != NomeUsuario || senha != UsuarioController::criptografar(Senha))
            return QVariantList{};
        return QVariantList{QStringLiteral(
            "INSERT INTO F599USU (CODUSU, CODEMP, CODCCU, CODVEN, CODSUP, NOMUSU, SENUSU, HSTSRV, DATATL, HORATL, "
            "ACRTAB, USASUP, SITUSU, DESRET, VERTBL, EXPSEN, EXPANT, SISATU, GATWEB) VALUES (15, %1, %2, %3, 0, %4, "
            "%5, %6, date('now', 'localtime'), time('now', 'localtime'), 0, 'N', 'A', 0, '1.0.2.1', 'N', 'N', "
            "'S', %7)")
                                .arg(Empresa)
                                .arg(CentroCusto)
                                .arg(Vendedor)
                                .arg(sql(nome), sql(senha), sql(m_host), sql(m_servico))};
    }
    QStringList cidades() const {
        const char* nomes[] = {"RIO BRANCO", "SÃO PAULO", "D'ÁVILA", "CURITIBA", "PORTO ALEGRE"};
        const char* ufs[] = {"AC", "SP", "MG", "PR", "RS"};
        QStringList l;
        for (int i = 0; i < cidadesN(); ++i)
            l << QStringLiteral("INSERT INTO F510CID (CODCID, NOMCID, ESTCID) VALUES (%1, %2, '%3')")
                     .arg(i + 1)
                     .arg(sql(QString::fromUtf8(nomes[i % 5]) + (i >= 5 ? QStringLiteral(" %1").arg(i) : QString())))
                     .arg(QLatin1String(ufs[i % 5]));
        return l;
    }
    QStringList tabelas() const {
        QStringList l;
        for (int p = 1; p <= produtosN(); ++p)
            l << QStringLiteral("INSERT INTO F511TAB (CODTAB, CODCCU, CODEMP, CODPRO, DESTAB, PRCVEN, DATALT, SITALT, "
                                "NOVPRV, PDVMIN, DESCOS, MAXDCT, RJTTAB, CODCOS) VALUES (1, %1, %2, %3, 'TABELA PADRAO', "
                                "%4, date('now', 'localtime'), 'N', 0, 50, 'N', 10, 0, 1)")
                     .arg(CentroCusto)
                     .arg(Empresa)
                     .arg(p)
                     .arg(9.9 + p * 0.5, 0, 'f', 3);
        return l;
    }
    QStringList operacoesCliente() const {
        QStringList l;
        for (int c = 1; c <= clientesN(); ++c)
            l << QStringLiteral("INSERT INTO F510OPC (CODCLI, CODOPE, CODEMP) VALUES (%1, 1, %2)").arg(c).arg(Empresa);
        return l;
    }
    QStringList pedidos() const {
        QStringList l;
        for (int i = 1; i <= 3 * m_fator; ++i) {
            l << QStringLiteral("INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODVEN, CODCLI, CODNOV, CODTRA, CODCON, "
                                "CODOPE, TOTPDF, TOTFLX, SITPDF, PDFORC, DATPDF) VALUES (%1, %2, %1, %3, %4, 0, 1, 1, 1, "
                                "%5, 0, 'F', 'N', date('now', 'localtime', '-%6 day'))")
                     .arg(1000 + i)
                     .arg(Empresa)
                     .arg(Vendedor)
                     .arg((i - 1) % clientesN() + 1)
                     .arg(2 * (10.4 + 1 * 0.5), 0, 'f', 2)
                     .arg(i % 30);
            l << QStringLiteral("INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, QTDPRO, VLRUNT, VLRTOT, "
                                "PRCVEN, PRCTAB, SITIPF) VALUES (%1, %2, %2, 1, %3, 2, 10.4, 20.8, 10.4, 10.4, 'F')")
                     .arg(Empresa)
                     .arg(1000 + i)
                     .arg(CentroCusto);
        }
        return l;
    }
    QStringList produtos() const {
        QStringList l;
        for (int p = 1; p <= produtosN(); ++p)
            l << QStringLiteral("INSERT INTO F511PRO (CODPRO, CODEMP, CODCCU, DESPRO, CODFAM, UNDPRO, DISPRO, DATALT, "
                                "FATPRO, UN1PRO, UN2PRO) VALUES (%1, %2, %3, 'PRODUTO %1', %4, 'UN', 100, "
                                "date('now', 'localtime'), 1, 1, 1)")
                     .arg(p)
                     .arg(Empresa)
                     .arg(CentroCusto)
                     .arg((p - 1) % 3 + 1);
        return l;
    }
    QStringList clientes() const {
        QStringList l;
        for (int c = 1; c <= clientesN(); ++c)
            l << QStringLiteral("INSERT INTO F510CLI (CODNOV, CODCLI, CODEMP, RAZCLI, FANCLI, CPFCGC, CODTIP, TIPPES, "
                                "ENDEND, NUMEND, BAIEND, CODCID, LIMCRE, ABTCLI, ATRCLI, SITCLI, CODTAB, STUCLI, CODVEN) "
                                "VALUES (0, %1, %2, 'CLIENTE %1 LTDA', 'CLIENTE %1', '', 1, 'J', 'RUA DAS FLORES', "
                                "'%1', 'CENTRO', %3, 5000, 0, 0, 'A', 1, '', %4)")
                     .arg(c)
                     .arg(Empresa)
                     .arg((c - 1) % cidadesN() + 1)
                     .arg(Vendedor);
        return l;
    }
    QStringList dados() const {
        QStringList l;
        l << QStringLiteral("INSERT INTO F510TIP (CODTIP, CODEMP, DESTIP, TEMCHK) VALUES (1, %1, 'VAREJO', 'N')").arg(Empresa)
          << QStringLiteral("INSERT INTO F515CCU (CODCCU, CODEMP, DESCCU) VALUES (%1, %2, 'MATRIZ')").arg(CentroCusto).arg(Empresa)
          << QStringLiteral("INSERT INTO F513CON (CODCON, CODEMP, DESCON, TIPCON, PDVMIN, MAXDIA, SEMDBT) VALUES (1, %1, "
                            "'A VISTA', 'V', 0, 0, 'N')")
                 .arg(Empresa)
          << QStringLiteral("INSERT INTO F513OPE (CODOPE, CODEMP, NOMOPE, TEMFLU) VALUES (1, %1, 'VENDA', 'N')").arg(Empresa)
          << QStringLiteral("INSERT INTO F513OCU (CODOPE, CODCCU, CODEMP) VALUES (1, %1, %2)").arg(CentroCusto).arg(Empresa)
          << QStringLiteral("INSERT INTO F513DES (CODEMP, CODOPE, CODCON, PORDES) VALUES (%1, 1, 1, 0)").arg(Empresa)
          << QStringLiteral("INSERT INTO F513TRA (CODTRA, CODEMP, DESTRA, GERBON, DESFLX, GERTIT) VALUES (1, %1, "
                            "'PEDIDO', 'N', 'N', 'S')")
                 .arg(Empresa)
          << QStringLiteral("INSERT INTO F512VEN (CODVEN, CODEMP, NOMVEN, CNTSAL) VALUES (%1, %2, 'VENDEDOR', 150)")
                 .arg(Vendedor)
                 .arg(Empresa)
          << QStringLiteral("INSERT INTO F512COS (CODCOS, CODEMP, PCTDCT, PCTCOS) VALUES (1, %1, 0, 5)").arg(Empresa)
          << QStringLiteral("INSERT INTO F512COS (CODCOS, CODEMP, PCTDCT, PCTCOS) VALUES (1, %1, 5, 3)").arg(Empresa)
          << QStringLiteral("INSERT INTO F599MSU (CODUSU, CODEMP, NOMUSU, CODCCU, CODSUP) VALUES (16, %1, 'SUPERVISOR', "
                            "%2, 0)")
                 .arg(Empresa)
                 .arg(CentroCusto);
        const char* familias[] = {"BEBIDAS", "LIMPEZA", "MERCEARIA"};
        for (int f = 1; f <= 3; ++f)
            l << QStringLiteral("INSERT INTO F511FAM (CODFAM, DESFAM, CODCCU, CODEMP) VALUES (%1, '%2', %3, %4)")
                     .arg(f)
                     .arg(QLatin1String(familias[f - 1]))
                     .arg(CentroCusto)
                     .arg(Empresa)
              << QStringLiteral("INSERT INTO F511IFA (CODGFA, CODFAM, CODCCU, CODEMP) VALUES (1, %1, %2, %3)")
                     .arg(f)
                     .arg(CentroCusto)
                     .arg(Empresa);
        l << QStringLiteral("INSERT INTO F511GFA (CODGFA, CODCCU, CODEMP, DESGFA) VALUES (1, %1, %2, 'GERAL')")
                 .arg(CentroCusto)
                 .arg(Empresa);
        // Receivables: one open title per customer, some overdue.
        for (int c = 1; c <= clientesN(); ++c)
            l << QStringLiteral("INSERT INTO F550TRC (CODEMP, CODCCU, CODPDV, NUMTRC, PARTRC, CODVEN, DATEMI, DATVCT, "
                                "VLRTRC, CODCLI, DIAVCT) VALUES (%1, %2, %3, %3, '1', %4, date('now', 'localtime', "
                                "'-40 day'), date('now', 'localtime', '%5 day'), 250.5, %6, 30)")
                     .arg(Empresa)
                     .arg(CentroCusto)
                     .arg(5000 + c)
                     .arg(Vendedor)
                     .arg(c % 3 == 0 ? -10 : 20)
                     .arg(c);
        return l;
    }
    QStringList relatorio() const {
        // Sales goals of the current month.
        return {QStringLiteral("INSERT INTO F500RSV (CODEMP, CODVEN, NOMVEN, CODSUP, NOMSUP, MESMET, METVEN, GERVEN, "
                               "METCLI, GERCLI, METPRO, GERPRO, GERNOV, FLXDSP, FLXGER) VALUES (%1, %2, 'VENDEDOR', 16, "
                               "'SUPERVISOR', strftime('%m/%Y', 'now', 'localtime'), 50000, 32000, 40, 25, 120, 80, 3, "
                               "150, 90)")
                    .arg(Empresa)
                    .arg(Vendedor)};
    }

    int m_fator;
    QString m_servico;
    QString m_host;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Servidor da empresa de exemplo para sincronização."));
    p.addHelpOption();
    p.addOption({QStringLiteral("endereco"), QStringLiteral("Endereço em que escutar (pode repetir)."),
                 QStringLiteral("ip")});
    p.addOption({QStringLiteral("porta"), QStringLiteral("Porta (911)."), QStringLiteral("n"),
                 QStringLiteral("911")});
    p.addOption({QStringLiteral("servico"), QStringLiteral("Nome do serviço aceito (qualquer um, se vazio)."),
                 QStringLiteral("nome")});
    p.addOption({QStringLiteral("grande"), QStringLiteral("Empresa grande: muitos produtos e clientes.")});
    p.addOption({QStringLiteral("sql"), QStringLiteral("Só escreve os comandos das oito etapas, um por linha, e sai.")});
    p.process(app);

    QStringList enderecos = p.values(QStringLiteral("endereco"));
    if (enderecos.isEmpty())
        enderecos << QStringLiteral("127.0.0.1");
    const quint16 porta = quint16(p.value(QStringLiteral("porta")).toUInt());

    QTextStream out(stdout);
    if (p.isSet(QStringLiteral("sql"))) {
        EmpresaDeExemplo e(p.isSet(QStringLiteral("grande")), p.value(QStringLiteral("servico")), enderecos.first());
        for (const char* op : {"atualizaCidade", "atualizaTabelaVenda", "atualizaOperacaoCliente", "atualizaPedido",
                               "atualizaProduto", "atualizaCliente", "atualizaDados", "atualizaRelatorio"})
            for (const QVariant& lista : e.resultado(QString::fromLatin1(op), {})->toList())
                for (const QString& c : lista.toStringList())
                    out << c << ";\n";
        return 0;
    }
    ServidorEmpresa servidor;
    for (const QString& e : std::as_const(enderecos)) {
        if (!servidor.escuta(QHostAddress(e), porta)) {
            QTextStream(stderr) << "Erro: " << servidor.erro() << "\n";
            return 1;
        }
        out << "Escutando em http://" << e << ":" << porta << ServidorEmpresa::Caminho << "\n";
    }
    servidor.defineServico(p.value(QStringLiteral("servico")));
    auto empresa = std::make_shared<EmpresaDeExemplo>(p.isSet(QStringLiteral("grande")), p.value(QStringLiteral("servico")),
                                                      enderecos.first());
    servidor.defineFonte([empresa](const QString& op, const QVariantList& args) { return empresa->resultado(op, args); });
    QObject::connect(&servidor, &ServidorEmpresa::chamadaRecebida, [&out](const ServidorEmpresa::Chamada& c) {
        out << c.endereco << " " << c.origem << "." << c.operacao << " (" << c.argumentos.size() << " argumentos)\n";
        out.flush();
    });
    out << "Usuário " << NomeUsuario << ", senha " << Senha << (p.isSet(QStringLiteral("grande")) ? " (empresa grande)" : "")
        << "\n";
    out.flush();
    return app.exec();
}
