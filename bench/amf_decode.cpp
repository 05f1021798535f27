// Decoding speed and peak memory of the AMF decoder on a 20 MB reply of statement lists, the
// shape of a large import step. The reply is built and written to a file first; a fresh
// process of this same program then reads and decodes it, so its peak resident memory is the
// decoder's alone (plus the reply bytes it holds).  Usage: bench_amf_decode [MB, default 20]
#include "platform/remoting/Amf.h"
#include "platform/remoting/AmfConstantes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Peak resident memory of this process in kB (VmHWM: unlike getrusage, not inherited across exec).
long picoKb() {
    // Gives 0 when the file can't be opened or has no VmHWM line, so the callers' differences then
    // lose their meaning but the speed figures still print.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmHWM:   51200 kB" loses its six-character label, is trimmed to "51200 kB"
    // and split at the space, which leaves 51200.
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:"))
            return l.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

QByteArray resposta(qsizetype bytesAlvo, qsizetype* comandos) {
    QVariantList listas;
    QStringList atual;
    qsizetype total = 0;
    int n = 0;
    // The size is an estimate kept while building: the text's length plus three for its encoding
    // overhead. The texts are ASCII, so a character is one byte in UTF-8. A target of zero or less
    // skips the loop and leaves an empty body and a count of 0.
    while (total < bytesAlvo) {
        // The running number makes each text different, since AMF3 can send a repeated string as a
        // short reference and the reply would shrink. The increment happens before n % 40 is read,
        // so text 41 carries code 41 and family 1.
        const QString c = QStringLiteral("INSERT INTO F511PRO (CODPRO, CODEMP, CODCCU, DESPRO, CODFAM, UNDPRO, "
                                         "DISPRO) VALUES (%1, 1, 10, 'PRODUTO %1 CAIXA C/ 12 UN', %2, 'CX', 100)")
                              .arg(++n)
                              .arg(n % 40);
        atual.append(c);
        total += c.size() + 3;
        if (atual.size() == 500) {
            listas.append(atual);
            atual.clear();
        }
    }
    // Keeps the last, shorter list: 1,234 texts become lists of 500, 500 and 234.
    if (!atual.isEmpty())
        listas.append(atual);
    *comandos = n;
    Amf::ObjetoTipado ack{QString::fromLatin1(AmfConstantes::AcknowledgeMessage),
                          {{QStringLiteral("correlationId"), QStringLiteral("A1B2C3D4-0000-4000-8000-000000000001")},
                           {QStringLiteral("body"), listas}}};
    Amf::Pacote p;
    p.versao = 0;
    p.mensagens.append({QStringLiteral("/1/onResult"), QStringLiteral("null"),
                        QVariant::fromValue(Amf::EmAmf3{QVariant::fromValue(ack)}), {}});
    return Amf::codifica(p);
}

// The fresh process's half of the benchmark. Its return value becomes the exit code that the
// parent passes on, and it is 1 when the file can't be opened, decoding fails or the statement
// count differs.
int decodifica(const QString& caminho, qsizetype comandos) {
    QTextStream out(stdout);
    // A peak can only rise, so the order of the three readings matters: before the reply is read,
    // after it, and after the first decoding. Each difference then belongs to one step.
    const long base = picoKb();
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = f.readAll();
    const double mb = bytes.size() / 1e6;
    const long comResposta = picoKb();

    QElapsedTimer t;
    t.start();
    Amf::Resposta r = Amf::interpretaResposta(bytes, 1);
    const double primeira = t.nsecsElapsed() / 1e9;
    const long pico = picoKb();
    qsizetype lidos = 0;
    for (const QVariant& l : r.resultado.toList())
        lidos += l.toList().size();
    if (!r.sucesso || lidos != comandos) {
        out << "falhou: " << r.falha.detalhe << " (" << lidos << " de " << comandos << " comandos)\n";
        return 1;
    }
    // The first result is freed before the repeats. The peak was already read, so the loop below
    // can't change it.
    r = {};

    const int vezes = 10;
    t.restart();
    // Each result is destroyed inside its own turn, so the average includes freeing it, while the
    // time of the first decoding does not.
    for (int i = 0; i < vezes; ++i) {
        const Amf::Resposta x = Amf::interpretaResposta(bytes, 1);
        if (!x.sucesso)
            return 1;
    }
    const double media = t.nsecsElapsed() / 1e9 / vezes;

    out << QStringLiteral("resposta: %1 MB, %2 comandos em listas de 500\n").arg(mb, 0, 'f', 1).arg(comandos);
    out << QStringLiteral("decodificação: %1 MB/s (média de %2; a primeira %3 MB/s)\n")
               .arg(mb / media, 0, 'f', 0)
               .arg(vezes)
               .arg(mb / primeira, 0, 'f', 0);
    // With readings of 20480, 40960 and 92160 kB, this prints 70 MB above the start, 20 for the
    // reply and 50 for decoding alone.
    out << QStringLiteral("memória de pico: %1 MB acima do início, %2× a resposta (a resposta já lida: %3 MB; "
                          "a decodificação sozinha: %4 MB, %5×)\n")
               .arg((pico - base) / 1024.0, 0, 'f', 1)
               .arg((pico - base) * 1024.0 / bytes.size(), 0, 'f', 2)
               .arg((comResposta - base) / 1024.0, 0, 'f', 1)
               .arg((pico - comResposta) / 1024.0, 0, 'f', 1)
               .arg((pico - comResposta) * 1024.0 / bytes.size(), 0, 'f', 2);
    out << "metas: >= 200 MB/s e pico < 4x a resposta\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--decodifica"))
        return decodifica(args.value(2), args.value(3).toLongLong());

    const qsizetype alvo = qsizetype(args.value(1, QStringLiteral("20")).toDouble() * 1e6);
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("resposta.amf"));
    qsizetype comandos = 0;
    {
        // The block closes the file, and so flushes it, before the other process opens it. The
        // call to resposta also fills comandos, which is passed on below.
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(resposta(alvo, &comandos)) < 0)
            return 1;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(app.applicationFilePath(), {QStringLiteral("--decodifica"), caminho, QString::number(comandos)});
    p.waitForFinished(-1);
    return p.exitCode();
}
