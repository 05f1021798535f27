/*
 * Gives the server's operations a typed face over a single RemoteObject. The typed methods pack
 * their arguments into a list and go through chama, which turns the enum value into the name sent;
 * on the way back the constructor's two lambdas turn the name into the enum value again and
 * re-emit the signal. The static como functions are a separate step for the listener: they check
 * the shape of a result before it is used.
 */
#include "platform/remoting/ServicoSincronizacao.h"

#include <QMetaEnum>

namespace {
// Indexed by the enum's value, so the order here must follow Operacao exactly; a name out of place
// would send one operation under another's name.
const char* const Nomes[] = {"atualizaUsuario",   "comandoExporta",  "atualizaCidade", "atualizaTabelaVenda",
                             "atualizaOperacaoCliente", "atualizaPedido", "atualizaProduto", "atualizaCliente",
                             "atualizaDados",     "atualizaRelatorio"};
} // namespace

QList<ServicoSincronizacao::Operacao> ServicoSincronizacao::operacoes() {
    // The bound is the last enumerator: one added after AtualizaRelatorio stays out of this list,
    // and so unknown to deNome, until the bound moves too.
    QList<Operacao> l;
    for (int i = 0; i <= int(Operacao::AtualizaRelatorio); ++i)
        l.append(Operacao(i));
    return l;
}

QString ServicoSincronizacao::nome(Operacao op) { return QString::fromLatin1(Nomes[int(op)]); }

std::optional<ServicoSincronizacao::Operacao> ServicoSincronizacao::deNome(const QString& nome) {
    // The comparison is case-sensitive. The parameter hides the static nome, hence the qualified
    // call.
    for (Operacao op : operacoes())
        if (ServicoSincronizacao::nome(op) == nome)
            return op;
    return std::nullopt;
}

QString ServicoSincronizacao::endpoint(const QString& host) {
    // The host goes in as given, between scheme and port, so it must carry neither.
    return QStringLiteral("http://") + host + QStringLiteral(":911/brumaltenda/AMF/amfphp/gateway.php");
}

ServicoSincronizacao::ServicoSincronizacao(const QString& host, const QString& servico, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_servico(servico)
    , m_remoto(new RemoteObject(this)) {
    m_remoto->setDestination(QString::fromLatin1(Destino));
    m_remoto->setSource(servico);
    m_remoto->setEndpoint(endpoint(host));
    // The call's id is dropped here, so listeners tell results apart by operation only. A name
    // outside the table, called directly through remoto(), is not passed on.
    connect(m_remoto, &RemoteObject::resultado, this, [this](quint64, const QString& op, const QVariant& v) {
        if (const auto o = deNome(op))
            emit resultado(*o, v);
    });
    connect(m_remoto, &RemoteObject::falha, this, [this](quint64, const QString& op, const FalhaRemota& f) {
        if (const auto o = deNome(op))
            emit falha(*o, f);
    });
}

quint64 ServicoSincronizacao::chama(Operacao op, const QVariantList& argumentos) {
    return m_remoto->chama(nome(op), argumentos);
}

// Arguments travel by position, without their names, so the order in the list is part of the
// contract with the server.
quint64 ServicoSincronizacao::atualizaUsuario(const QString& nome, const QString& senha, const QString& senUsu,
                                              const QString& expAnt, const QString& codUsu) {
    return chama(Operacao::AtualizaUsuario, {nome, senha, senUsu, expAnt, codUsu});
}
quint64 ServicoSincronizacao::comandoExporta(const QStringList& comandos) {
    // The inner braces make one argument that is itself a list: two commands go out as a single
    // list of two texts, not as two arguments.
    return chama(Operacao::ComandoExporta, {comandos});
}
quint64 ServicoSincronizacao::atualizaCidade() { return chama(Operacao::AtualizaCidade, {}); }
quint64 ServicoSincronizacao::atualizaTabelaVenda(const QString& empresa, const QString& vendedor) {
    return chama(Operacao::AtualizaTabelaVenda, {empresa, vendedor});
}
quint64 ServicoSincronizacao::atualizaOperacaoCliente(const QString& empresa, const QString& vendedor) {
    return chama(Operacao::AtualizaOperacaoCliente, {empresa, vendedor});
}
quint64 ServicoSincronizacao::atualizaPedido(const QString& empresa, const QString& vendedor) {
    return chama(Operacao::AtualizaPedido, {empresa, vendedor});
}
quint64 ServicoSincronizacao::atualizaProduto(const QString& empresa, const QString& vendedor) {
    return chama(Operacao::AtualizaProduto, {empresa, vendedor});
}
quint64 ServicoSincronizacao::atualizaCliente(const QString& empresa, const QString& vendedor) {
    return chama(Operacao::AtualizaCliente, {empresa, vendedor});
}
quint64 ServicoSincronizacao::atualizaDados(const QString& empresa, const QString& vendedor,
                                            const QString& usuario) {
    return chama(Operacao::AtualizaDados, {empresa, vendedor, usuario});
}
quint64 ServicoSincronizacao::atualizaRelatorio(const QString& empresa, const QString& vendedor) {
    return chama(Operacao::AtualizaRelatorio, {empresa, vendedor});
}

// An empty list comes back as a present but empty value, distinct from nullopt. A map, which is
// how an array with other keys is decoded, counts as no list.
std::optional<QVariantList> ServicoSincronizacao::comoLista(const QVariant& resultado) {
    if (resultado.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    return resultado.toList();
}

// Nothing is converted: a numeric 1 gives the empty text, not "1".
QString ServicoSincronizacao::comoTexto(const QVariant& resultado) {
    return resultado.typeId() == QMetaType::QString ? resultado.toString() : QString();
}

namespace {
bool ehLista(const QVariant& v) {
    return v.typeId() == QMetaType::QVariantList || v.typeId() == QMetaType::QStringList;
}
} // namespace

// All or nothing: the first bad element ends the conversion and no partial lists are returned.
// Empty inner lists are kept, so positions match the reply. *erro is written only on failure.
std::optional<QList<QStringList>> ServicoSincronizacao::comoListas(const QVariant& resultado, QString* erro) {
    auto falhou = [erro](const QString& motivo) {
        if (erro)
            *erro = motivo;
        return std::nullopt;
    };
    if (!ehLista(resultado))
        return falhou(QStringLiteral("O resultado não é uma lista."));
    const QVariantList externa = resultado.toList();
    QList<QStringList> listas;
    listas.reserve(externa.size());
    for (qsizetype i = 0; i < externa.size(); ++i) {
        if (!ehLista(externa[i]))
            return falhou(QStringLiteral("O elemento %1 do resultado não é uma lista.").arg(i));
        const QVariantList interna = externa[i].toList();
        QStringList textos;
        textos.reserve(interna.size());
        for (qsizetype j = 0; j < interna.size(); ++j) {
            const QVariant& t = interna[j];
            // Tested before the type, because a null entry need not carry the text type; it keeps
            // its place as a null QString.
            if (t.isNull())
                textos.append(QString());
            else if (t.typeId() == QMetaType::QString)
                textos.append(t.toString());
            else
                return falhou(QStringLiteral("O comando %1 da lista %2 do resultado não é um texto.").arg(j).arg(i));
        }
        // Positions in the error texts count from zero: for [["a"], ["b", 5]] the message names
        // command 1 of list 1.
        listas.append(textos);
    }
    return listas;
}
