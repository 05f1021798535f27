/*
 * Drives one synchronisation run as a chain of asynchronous remote calls: login, export of the
 * device's data, a gate on the user's status and version, then the import steps. Replies come in
 * through recebeu and falhouChamada, which accept only the call whose id is in m_idChamada and
 * choose the handler by m_operacao. A step's result goes to Importacao, and its passoConcluido
 * signal starts the next call. The login must come first, because m_usuarioVo supplies the
 * company, seller and user codes for what follows. A run ends in conclui or in termina, which
 * clear the pending id before they emit.
 */
#include "sync/Sincronizacao.h"

#include "controllers/ClienteController.h"
#include "controllers/ItemController.h"
#include "controllers/MensagemController.h"
#include "controllers/PedidoController.h"
#include "controllers/UsuarioController.h"
#include "platform/Configuracao.h"
#include "platform/DbError.h"
#include "platform/Popups.h"
#include "sync/Importacao.h"

#include <QSqlQuery>

namespace {
// Screen texts for the remote call of one import step; failures while applying its result use
// Importacao's own texts instead.
struct CallPasso {
    const char* progresso;  // shown before the call
    const char* tentativa;  // shown before a retry, the counter follows
    const char* erro;       // when the retries are used up
};

// Indexed by step number minus 1, so the entries must stay in the order of the import operations.
// The error codes do not follow that order: step 4 (orders) carries E018 and step 5 (products)
// E015.
const CallPasso kPassos[] = {
    {"Buscando as cidades ...", "Recebendo cidades ... Tentativa ",
     "E012 - Erro ao BUSCAR cidades.\nTentativas excedidas.Atualização cancelada."},
    {"Buscando a Tabela de Vendas ...", "Recebendo tabela venda ... Tentativa ",
     "E013 - Erro ao BUSCAR tabela venda.\nTentativas excedidas.Atualização cancelada."},
    {"Buscando as Op.Cliente ...", "Recebendo operação ... Tentativa ",
     "E014 - Erro ao BUSCAR operações.\nTentativas excedidas.Atualização cancelada."},
    {"Buscando os pedidos ...", "Buscando os pedidos ... Tentativa ",
     "E018 - Erro ao BUSCAR pedidos.\nTentativas excedidas.Atualização cancelada."},
    {"Buscando os produtos ...", "Recebendo produtos ... Tentativa ",
     "E015 - Erro ao BUSCAR produtos.\nTentativas excedidas.Atualização cancelada."},
    {"Buscando os clientes ...", "Recebendo clientes ... Tentativa ",
     "E016 - Erro ao BUSCAR clientes.\nTentativas excedidas.Atualização cancelada."},
    {"Buscando dados ...", "Recebendo informações ... Tentativa ",
     "E017 - Erro ao BUSCAR dados.\nTentativas excedidas.Atualização cancelada."},
    {"Buscando os relatórios ...", "Buscando info. Relatórios ... Tentativa ",
     "E019 - Erro ao BUSCAR info.Rel.\nTentativas excedidas.Atualização cancelada."},
};

const char* const kE001 = "E001 - Erro ao IMPORTAR Usuario.Atualização cancelada.";
// E010 is for an export the server answered with something other than "OK"; E020 below is for an
// export call that itself failed.
const char* const kE010 = "E010 - Erro ao EXPORTAR informações- WEBSERVICE";
const char* const kE011 = "E011 - Erro ao BUSCAR Usuário.\nAtualização cancelada.";
const char* const kE020 = "E020 - Erro ao EXPORTAR informações.\nAtualização cancelada.";
const char* const kAguarde = "Aguarde atualizando banco de dados ...";

// The step of an import operation, 0 for the login and the export.
int passoDe(ServicoSincronizacao::Operacao op) {
    // Counts from AtualizaCidade, so the eight import operations must stay consecutive in the
    // enum: the one three places after it gives 3 + 1 = 4.
    const int n = int(op) - int(ServicoSincronizacao::Operacao::AtualizaCidade) + 1;
    return n >= 1 && n <= 8 ? n : 0;
}

// Inverse of passoDe without a range check: passo must be 1 to 8.
ServicoSincronizacao::Operacao operacaoDo(int passo) {
    return ServicoSincronizacao::Operacao(int(ServicoSincronizacao::Operacao::AtualizaCidade) + passo - 1);
}

// The server's text is cut before it is broken into lines, so the limit counts its own characters
// and not the added line feeds.
QString codigado(const char* texto, const QString& detalhe) {
    return QString::fromUtf8(texto) + QStringLiteral("\n\n") +
           Sincronizacao::quebra(Sincronizacao::textoDoServidor(detalhe));
}

// A result without a value adds nothing; otherwise the rows keep their order, which is the order
// in which the server receives them.
void juntaTextos(QStringList& l, const std::optional<QList<Generico>>& g) {
    if (g)
        for (const Generico& r : *g)
            l.append(r.TEXTO);
}
} // namespace

// c.usuario is dereferenced here, so it must not be null. Importacao works on that controller's
// connection for as long as this object lives.
Sincronizacao::Sincronizacao(const Controladores& c, QObject* parent)
    : QObject(parent)
    , m_c(c)
    , m_uc(c.usuario)
    , m_importacao(new Importacao(*c.usuario, this)) {
    connect(m_importacao, &Importacao::progresso, this, &Sincronizacao::progresso);
    connect(m_importacao, &Importacao::passoConcluido, this, &Sincronizacao::passoConcluido);
    // The error code is ignored because mensagemFalha finds the error text from the step number.
    connect(m_importacao, &Importacao::passoFalhou, this, [this](int passo, const QString&, const QString& d) {
        // Only the products step's message is broken into lines by the alert.
        termina(Importacao::mensagemFalha(passo, d), passo == 5);
    });
}

// The rollback needs the user controller's connection, so it is skipped when m_uc no longer holds
// one. Importacao is a child object and is still alive at this point.
Sincronizacao::~Sincronizacao() {
    if (m_uc)
        cancela();
}

QString Sincronizacao::quebra(const QString& texto) { return Popups::quebraLinhas(texto); }

// Shows at most 110 characters of the description: of 130, the first 50 fill one line, the next 60
// another, and the last 20 are dropped.
QString Sincronizacao::mensagemE001(const QString& descricao) {
    return QString::fromUtf8(kE001) + QStringLiteral("\n\n") + descricao.left(50) + QLatin1Char('\n') +
           descricao.mid(50, 60);
}

// The seller code fills both places marked %2, so an order matches through CODVEN or through
// VENSUB. Both values are integers and need no quoting.
QString Sincronizacao::comandoStatusFinal(int codEmp, int codVen) {
    return QStringLiteral("UPDATE F530PDF SET SITPDF = 'L' WHERE CODEMP = %1 AND (CODVEN = %2 OR VENSUB = %2) "
                          "AND CODNOV = 0 AND SITPDF = 'D'")
        .arg(codEmp)
        .arg(codVen);
}

// Each query leaves its rows in its controller's generic provider, which is read before the next
// query. Customers come before orders and orders before items.
QStringList Sincronizacao::listaExportacao(const Usuario& u) const {
    const QString emp = QString::number(u.CODEMP);
    QStringList l;
    m_c.cliente->getClienteExportacao(u.CODEMP);
    juntaTextos(l, m_c.cliente->dataProviderGenerico());
    m_c.pedido->getPedidoExportacao(emp);
    juntaTextos(l, m_c.pedido->dataProviderGenerico());
    m_c.item->getItemExportacao(emp);
    juntaTextos(l, m_c.item->dataProviderGenerico());
    m_c.mensagem->getMensagemExportacao(emp, QString::number(u.CODUSU));
    juntaTextos(l, m_c.mensagem->dataProviderGenerico());
    // The status command is added only when there is something to send, so an empty list still
    // tells exporta that no call is needed.
    if (!l.isEmpty())
        l.append(comandoStatusFinal(u.CODEMP, u.CODVEN));
    return l;
}

void Sincronizacao::criaObjetoRemoto(const QString& host, const QString& servico) {
    delete m_servico.data(); // abandons its calls: nothing of theirs arrives any more
    // The deleted service can no longer answer, and an id left here would keep emAndamento true.
    m_idChamada = 0;
    m_servidor = host;
    m_servico = new ServicoSincronizacao(host, servico, this);
    connect(m_servico->remoto(), &RemoteObject::resultado, this, &Sincronizacao::recebeu);
    connect(m_servico->remoto(), &RemoteObject::falha, this, &Sincronizacao::falhouChamada);
}

// While a result is being applied in slices the call id is already 0, so both conditions are
// needed to cover a whole run.
bool Sincronizacao::emAndamento() const { return m_idChamada != 0 || m_importacao->emAndamento(); }

void Sincronizacao::chama(Operacao op, const QVariantList& argumentos) {
    m_operacao = op;
    // Kept so that faltaPasso can repeat the call. It then passes m_argumentos itself, and
    // assigning the list to itself leaves it intact.
    m_argumentos = argumentos;
    m_idChamada = m_servico ? m_servico->chama(op, argumentos) : 0;
}

// Starts a run, or repeats the login on another host. The typed name and password are kept because
// aplicaLogin looks up the user row with them before and after the replacement.
void Sincronizacao::atualizaUsuario(const QString& tipo, const QString& usuario, const QString& senha) {
    m_tipo = tipo;
    m_retidos.clear();
    m_usuario = usuario;
    m_senha = senha;
    const Usuario& u = m_usuarioVo;
    // For code 0 or the admin code no stored user data is sent, and the previous-export field goes
    // as "N".
    const bool real = u.CODUSU != Usuario::CodigoAdmin && u.CODUSU != 0;
    const QString senUsu = real ? (u.SENUSU.isEmpty() ? QString(QLatin1String("")) : u.SENUSU) : QString(QLatin1String(""));
    const QString expAnt = real && !u.EXPANT.isEmpty() ? u.EXPANT : QStringLiteral("N");
    const QString codUsu = real ? QString::number(u.CODUSU) : QString(QLatin1String(""));
    chama(Operacao::AtualizaUsuario, {usuario, senha, senUsu, expAnt, codUsu});
}

void Sincronizacao::cancela() {
    // Cleared first, so that a reply still delivered while the rest is being stopped is ignored.
    m_idChamada = 0;
    if (m_servico)
        m_servico->abandona();
    m_importacao->cancela();
    desfazAberta();
}

// Flag "E" rolls back, as "I" begins and "F" commits. Callers use it even when no transaction may
// be open, so an error here is dropped and cannot replace the failure being reported.
void Sincronizacao::desfazAberta() {
    if (!m_uc)
        return;
    try {
        m_c.usuario->executaComandoTransacao(QString(), QStringLiteral("E"));
    } catch (const DbError&) {
    }
}

// ---- replies ----

void Sincronizacao::recebeu(quint64 id, const QString&, const QVariant& valor) {
    // Drops late replies of abandoned calls; an id of 0 means that no call is pending.
    if (id == 0 || id != m_idChamada)
        return;
    // Cleared before the handler runs, because the handler may start the next call and its new id
    // must survive.
    m_idChamada = 0;
    // Nothing may leave a network event: whatever fails here ends the run with its code.
    try {
        if (m_operacao == Operacao::AtualizaUsuario)
            resultadoLogin(valor);
        else if (m_operacao == Operacao::ComandoExporta)
            respostaExporta(valor);
        else
            resultadoPasso(passoDe(m_operacao), valor);
    } catch (const std::exception& e) {
        desfazAberta();
        // Step 0 means the login or the export reply, whose failures are shown as E001.
        const int passo = passoDe(m_operacao);
        const QString d = QString::fromLocal8Bit(e.what());
        termina(passo ? Importacao::mensagemFalha(passo, d) : mensagemE001(d), passo == 5);
    }
}

// The three kinds of call fail differently: the login moves on to a fallback host, the export ends
// the run at once, and an import step is repeated by faltaPasso.
void Sincronizacao::falhouChamada(quint64 id, const QString&, const FalhaRemota& falha) {
    if (id == 0 || id != m_idChamada)
        return;
    m_idChamada = 0;
    desfazAberta();
    if (m_operacao == Operacao::AtualizaUsuario) {
        // An empty place of the fallback list is no host: it is passed over, so that the fault
        // shown is the one of the last host really tried.
        const QStringList reservas = Configuracao::lista(Configuracao::ServidoresReserva);
        // m_tentativa is also the index into the fallback list, and value() gives an empty text
        // past its end. With a list of an empty place and then "b", the first failure skips index
        // 0, announces "b" and leaves the counter at 2, so the next failure goes on from there.
        while (m_tentativa < kTentativas) {
            const QString host = reservas.value(m_tentativa).trimmed();
            ++m_tentativa;
            if (!host.isEmpty()) {
                // Only announces the host; the login goes on when criaObjetoRemoto and
                // atualizaUsuario are called for it.
                emit tentaServidor(host);
                return;
            }
        }
        // A gateway fault often carries no detail, only its message.
        return termina(codigado(kE011, falha.detalhe.isEmpty() ? falha.mensagem : falha.detalhe), false);
    }
    if (m_operacao == Operacao::ComandoExporta)
        return termina(codigado(kE020, falha.codigo), false);
    faltaPasso(passoDe(m_operacao), falha);
}

// ---- login step ----

void Sincronizacao::resultadoLogin(const QVariant& valor) {
    // A reply that is no list, or an empty one, is how a wrong name or password shows. A server
    // error comes as a first text that begins with "ERRO".
    const auto lista = ServicoSincronizacao::comoLista(valor);
    if (!lista || lista->isEmpty())
        return termina(QStringLiteral("Usuário ou Senha inválido."), true);
    const QVariant primeiro = lista->first();
    // An element of another type becomes an empty text, passes the "ERRO" test and is rejected by
    // the throw below, ending as E001.
    const QString texto = primeiro.typeId() == QMetaType::QString ? primeiro.toString() : QString();
    if (texto.left(4) == QLatin1String("ERRO"))
        return termina(QStringLiteral("Erro ao buscar usuário.") + textoDoServidor(texto), true);
    try {
        if (primeiro.typeId() != QMetaType::QString)
            throw DbError(QStringLiteral("O elemento 0 do resultado do usuário não é um texto."), QString());
        // Commits the new user row and sets m_usuarioVo, whose company code the next two lines
        // need. If one of those reads fails, the login itself stays in place.
        aplicaLogin(texto);
        m_comandoFinal = listaExportacao(m_usuarioVo);
        m_retidos = m_c.pedido->getPedidosRetidos(QString::number(m_usuarioVo.CODEMP));
    } catch (const DbError& e) {
        desfazAberta();
        return termina(mensagemE001(e.mensagem()), false);
    } catch (const std::exception& e) {
        desfazAberta();
        return termina(mensagemE001(QString::fromLocal8Bit(e.what())), false);
    }
    exporta();
}

void Sincronizacao::aplicaLogin(const QString& comandoUsuario) {
    UsuarioController& uc = *m_c.usuario;
    // getUsuario below replaces the loaded rows, so the old ones are kept to be put back if the
    // transaction is rolled back.
    const auto anteriores = uc.dataProvider();
    // The whole replacement of the user rows is one transaction, kept only when the server's row
    // is found again: a half-done login must never leave a device with "ADMIN" alone, which the
    // next start would take for a database to rebuild, unsent orders and all.
    try {
        uc.executaComandoTransacao(QString(), QStringLiteral("I"));
        // Both stay null when the device has no row for this name and password, and the new row
        // then gets a null stamp.
        QVariant datAnt, horAnt;
        {
            QSqlQuery q = uc.executa(QStringLiteral("SELECT DATATL, HORATL FROM F599USU WHERE NOMUSU = ? AND "
                                                    "SENUSU = ? ORDER BY CODUSU"),
                                     {m_usuario, m_senha});
            if (q.next()) {
                datAnt = q.value(0);
                horAnt = q.value(1);
            }
        }
        uc.executaComandoTransacao(QStringLiteral("DELETE FROM F599USU"));
        // The table was emptied whole, so the ADMIN row is written anew. Later statements that
        // handle the stamp exclude it by name.
        uc.executa(QStringLiteral("INSERT INTO F599USU (CODUSU, CODEMP, NOMUSU, SENUSU, EXPSEN) "
                                  "VALUES (99999, 1, 'ADMIN', ?, 'N')"),
                   {UsuarioController::criptografar(Configuracao::texto(Configuracao::SenhaAdmin))});
        m_importacao->aplicaUsuario(comandoUsuario);
        uc.executaComandoTransacao(QStringLiteral("UPDATE F599USU SET SISATU = 'S'"));
        {
            // The server's stamp waits for the end of a full run; until then the row keeps the
            // stamp it had, so a failed run never reads as a fresh one.
            QSqlQuery q = uc.executa(QStringLiteral(
                "SELECT DATATL, HORATL FROM F599USU WHERE NOMUSU <> 'ADMIN' ORDER BY CODUSU"));
            // isValid() on the next line repeats the outcome of next() here, so without a row both
            // stamps are null.
            m_datAtl = q.next() ? q.value(0) : QVariant();
            m_horAtl = q.isValid() ? q.value(1) : QVariant();
        }
        uc.executa(QStringLiteral("UPDATE F599USU SET DATATL = ?, HORATL = ? WHERE NOMUSU <> 'ADMIN'"),
                   {datAnt, horAnt});
        uc.getUsuario(UsuarioController::porNomeESenha(m_usuario, m_senha));
        if (!uc.usuarioAtual())
            throw DbError(QStringLiteral("O usuário devolvido pelo servidor não tem o nome e a senha enviados."),
                          QString());
        uc.executaComandoTransacao(QString(), QStringLiteral("F"));
    } catch (...) {
        desfazAberta();
        uc.setDataProvider(anteriores);
        throw;
    }
    // Set only after the commit, so the run never works with a user whose row was rolled back.
    m_usuarioVo = *uc.usuarioAtual();
}

// ---- export and gate ----

void Sincronizacao::exporta() {
    if (m_comandoFinal.isEmpty()) {
        emit progresso(QString::fromUtf8(kAguarde));
        return portao(false);
    }
    emit progresso(QStringLiteral("Exportando dados ..."));
    // The whole list travels as a single argument.
    chama(Operacao::ComandoExporta, {m_comandoFinal});
}

void Sincronizacao::respostaExporta(const QVariant& valor) {
    const QString resposta = ServicoSincronizacao::comoTexto(valor);
    // With any other answer the gate is not reached and nothing is deleted, so the exported rows
    // stay on the device.
    if (resposta != QLatin1String("OK"))
        return termina(codigado(kE010, resposta), false);
    emit progresso(QString::fromUtf8(kAguarde));
    portao(true);
}

void Sincronizacao::portao(bool exportou) {
    const QString emp = QString::number(m_usuarioVo.CODEMP);
    try {
        // What the server accepted goes at once, whatever the gate says: a later failure must
        // never send the same orders twice.
        const QString usu = QString::number(m_usuarioVo.CODUSU);
        if (exportou)
            m_importacao->deletaDadosNovos(emp, usu);
        // An active user with the expected version goes on to the steps, one with another version
        // ends in a failure, and a user who is not active has the data wiped and the run ends as
        // concluded.
        if (m_usuarioVo.SITUSU == QLatin1String("A")) {
            if (m_usuarioVo.VERTBL == BaseController::versaoEsperada()) {
                // Without an export this still clears typed orders that have no item, but only
                // once the gate has been passed.
                if (!exportou)
                    m_importacao->deletaDadosNovos(emp, usu);
                return chamaPasso(m_tipo == QLatin1String("P") ? 4 : 1);
            }
            // Takes back the 'S' that aplicaLogin set and committed.
            m_c.usuario->executaComando(QStringLiteral("UPDATE F599USU SET SISATU = 'N'"));
            return termina(QStringLiteral("Versão do sistema incorreta!\nVersão esperada: ") + m_usuarioVo.VERTBL,
                           false);
        }
        m_importacao->limpaUsuarioInativo(emp, usu);
    } catch (const DbError& e) {
        desfazAberta();
        return termina(mensagemE001(e.mensagem()), false);
    } catch (const std::exception& e) {
        desfazAberta();
        return termina(mensagemE001(QString::fromLocal8Bit(e.what())), false);
    }
    conclui();
}

// ---- steps ----

QVariantList Sincronizacao::argumentosPasso(int passo) const {
    const QString emp = QString::number(m_usuarioVo.CODEMP);
    const QString ven = QString::number(m_usuarioVo.CODVEN);
    if (passo == 1)
        return {};
    if (passo == 7)
        return {emp, ven, QString::number(m_usuarioVo.CODUSU)};
    return {emp, ven};
}

// Type "P" runs steps 4 and 6 only; the others run 1 to 8 in order. 0 means that no step is left.
int Sincronizacao::proximoPasso(int passo) const {
    if (m_tipo == QLatin1String("P"))
        return passo == 4 ? 6 : 0;
    return passo < 8 ? passo + 1 : 0;
}

void Sincronizacao::chamaPasso(int passo) {
    emit progresso(QString::fromUtf8(kPassos[passo - 1].progresso));
    chama(operacaoDo(passo), argumentosPasso(passo));
}

void Sincronizacao::resultadoPasso(int passo, const QVariant& valor) {
    // On success the outcome comes later through passoConcluido or passoFalhou, so nothing may
    // follow here that expects the step to be finished.
    if (!m_importacao->inicia(passo, valor))
        termina(Importacao::mensagemFalha(passo, QStringLiteral("Outra importação está em andamento.")), passo == 5);
}

void Sincronizacao::passoConcluido(int passo) {
    // Gives the next step its full number of retries.
    m_tentativa = 0;
    // Only a full run stores the server's stamp taken at login; a "P" run leaves the earlier one.
    if (m_tipo != QLatin1String("P") && passo == 8) {
        try {
            m_c.usuario->executa(
                QStringLiteral("UPDATE F599USU SET DATATL = ?, HORATL = ? WHERE NOMUSU <> 'ADMIN'"),
                {m_datAtl, m_horAtl});
        } catch (const DbError& e) {
            // Step 8 is already applied at this point; its message is used only to report that the
            // stamp could not be written.
            return termina(Importacao::mensagemFalha(8, e.mensagem()), false);
        }
    }
    const int proximo = proximoPasso(passo);
    if (proximo == 0)
        return conclui();
    chamaPasso(proximo);
}

void Sincronizacao::faltaPasso(int passo, const FalhaRemota& falha) {
    // Repeats the same operation with the same arguments, showing for step 1 "Recebendo cidades
    // ... Tentativa 1" first. Once the counter reaches kTentativas the run ends with the step's
    // search error.
    if (m_tentativa < kTentativas) {
        ++m_tentativa;
        emit progresso(QString::fromUtf8(kPassos[passo - 1].tentativa) + QString::number(m_tentativa));
        return chama(m_operacao, m_argumentos);
    }
    termina(codigado(kPassos[passo - 1].erro, falha.codigo), false);
}

void Sincronizacao::conclui() {
    m_idChamada = 0;
    emit concluida();
}

// Uses the list read at login, which the next atualizaUsuario clears. An order 12 with both
// problems reads "Pedido 12: o cliente não está no aparelho e o produto 7 não está mais no
// catálogo."
QString Sincronizacao::avisoPedidosRetidos() const {
    if (m_retidos.isEmpty())
        return QString();
    QStringList linhas{QStringLiteral("Pedidos não enviados, continuam no aparelho como digitados:")};
    for (const PedidoController::PedidoRetido& p : m_retidos) {
        QStringList motivos;
        if (p.semCliente)
            motivos << QStringLiteral("o cliente não está no aparelho");
        if (!p.produtos.isEmpty())
            motivos << (p.produtos.size() == 1 ? QStringLiteral("o produto %1 não está mais no catálogo")
                                               : QStringLiteral("os produtos %1 não estão mais no catálogo"))
                           .arg(p.produtos.join(QStringLiteral(", ")));
        linhas << QStringLiteral("Pedido %1: %2.").arg(p.CODPDF).arg(motivos.join(QStringLiteral(" e ")));
    }
    linhas << QStringLiteral("Abra o pedido, corrija-o e envie-o na próxima atualização.");
    return linhas.join(QLatin1Char('\n'));
}

QString Sincronizacao::textoDoServidor(const QString& texto) {
    // A text of exactly the limit stays whole; a longer one ends up three characters over it
    // because of the dots.
    if (texto.size() <= kLimiteTextoServidor)
        return texto;
    return texto.left(kLimiteTextoServidor) + QStringLiteral("...");
}

// Does not roll back: a caller that may have a transaction open must call desfazAberta first.
// quebraLinhas asks the receiver to break the message into lines; texts from codigado pass false
// because their detail is already broken.
void Sincronizacao::termina(const QString& mensagem, bool quebraLinhas) {
    m_idChamada = 0;
    emit falhou(mensagem, quebraLinhas);
}
