// The company server with a sample company, to run a whole synchronisation by hand against it.
//   servidor_empresa [--endereco 127.0.0.1]... [--porta 911] [--servico NOME] [--grande] [--sql [--transacoes]]
// The user and password are those of the sample company (printed at start); --grande makes it a
// large company. Ends with Ctrl+C. --sql only prints the statements of a synchronised device
// (the user row, the eight steps, the device's stock counts) and ends.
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
    p.addOption({QStringLiteral("sql"), QStringLiteral("Só escreve os comandos de um aparelho sincronizado (usuário, oito etapas e contagens de estoque), um por linha, e sai.")});
    p.addOption({QStringLiteral("transacoes"), QStringLiteral("Com --sql: só as oito etapas, cada uma entre BEGIN e COMMIT.")});
    p.process(app);

    QStringList enderecos = p.values(QStringLiteral("endereco"));
    if (enderecos.isEmpty())
        enderecos << QStringLiteral("127.0.0.1");
    const quint16 porta = quint16(p.value(QStringLiteral("porta")).toUInt());

    QTextStream out(stdout);
    if (p.isSet(QStringLiteral("sql"))) {
        const EmpresaExemplo e(p.isSet(QStringLiteral("grande")));
        if (p.isSet(QStringLiteral("transacoes"))) {
            // The eight steps as a full run applies them, for timing against the shell.
            for (int n = 1; n <= 8; ++n) {
                out << "BEGIN;\n";
                for (const QVariant& lista : e.passo(n))
                    for (const QString& c : lista.toStringList())
                        out << c << ";\n";
                out << "COMMIT;\n";
            }
            return 0;
        }
        for (const QString& c : e.comandosSql())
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
    auto empresa = std::make_shared<EmpresaExemplo>(p.isSet(QStringLiteral("grande")),
                                                    UsuarioController::criptografar(EmpresaExemplo::senha()));
    servidor.defineFonte([empresa](const QString& op, const QVariantList& args) { return empresa->responde(op, args); });
    QObject::connect(&servidor, &ServidorEmpresa::chamadaRecebida, [&out](const ServidorEmpresa::Chamada& c) {
        out << c.endereco << " " << c.origem << "." << c.operacao << " (" << c.argumentos.size() << " argumentos)\n";
        out.flush();
    });
    // Read by the synchronisation benchmark, which tells this server's time from the device's.
    QObject::connect(&servidor, &ServidorEmpresa::atendida, [&out](const QString& op, qint64 ns) {
        out << "Respondida " << op << " em " << QString::number(ns / 1e6, 'f', 3) << " ms\n";
        out.flush();
    });
    out << "Usuário " << EmpresaExemplo::nomeUsuario() << ", senha " << EmpresaExemplo::senha() << (p.isSet(QStringLiteral("grande")) ? " (empresa grande)" : "")
        << "\n";
    out.flush();
    return app.exec();
}
