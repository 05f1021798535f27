// The company server with a sample company, to run a whole synchronisation by hand against it.
//   servidor_empresa [--endereco 127.0.0.1]... [--porta 911] [--servico NOME] [--grande] [--sql [--transacoes]]
// The user and password are those of the sample company (printed at start); --grande makes it a
// large company. Ends with Ctrl+C.
#include "EmpresaExemplo.h"
#include "ServidorEmpresa.h"
#include "controllers/UsuarioController.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>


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
    p.addOption({QStringLiteral("transacoes"), QStringLiteral("Com --sql: cada etapa entre BEGIN e COMMIT.")});
    p.process(app);

    QStringList enderecos = p.values(QStringLiteral("endereco"));
    if (enderecos.isEmpty())
        enderecos << QStringLiteral("127.0.0.1");
    const quint16 porta = quint16(p.value(QStringLiteral("porta")).toUInt());

    QTextStream out(stdout);
    if (p.isSet(QStringLiteral("sql"))) {
        const EmpresaExemplo e(p.isSet(QStringLiteral("grande")));
        for (const char* op : {"atualizaCidade", "atualizaTabelaVenda", "atualizaOperacaoCliente", "atualizaPedido",
                               "atualizaProduto", "atualizaCliente", "atualizaDados", "atualizaRelatorio"}) {
            if (p.isSet(QStringLiteral("transacoes")))
                out << "BEGIN;\n";
            for (const QVariant& lista : e.resultado(QString::fromLatin1(op)).toList())
                for (const QString& c : lista.toStringList())
                    out << c << ";\n";
            if (p.isSet(QStringLiteral("transacoes")))
                out << "COMMIT;\n";
        }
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
    auto empresa = std::make_shared<EmpresaExemplo>(p.isSet(QStringLiteral("grande")),
                                                    UsuarioController::criptografar(EmpresaExemplo::senha()));
    servidor.defineFonte([empresa](const QString& op, const QVariantList& args) { return empresa->responde(op, args); });
    QObject::connect(&servidor, &ServidorEmpresa::chamadaRecebida, [&out](const ServidorEmpresa::Chamada& c) {
        out << c.endereco << " " << c.origem << "." << c.operacao << " (" << c.argumentos.size() << " argumentos)\n";
        out.flush();
    });
    out << "Usuário " << EmpresaExemplo::nomeUsuario() << ", senha " << EmpresaExemplo::senha() << (p.isSet(QStringLiteral("grande")) ? " (empresa grande)" : "")
        << "\n";
    out.flush();
    return app.exec();
}
