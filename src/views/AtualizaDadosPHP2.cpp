/*
 * Drives one synchronisation run from the pop-up's fields and turns its outcome into control
 * states, alerts and a reload of the user list. A run button enters iniciaExecucao, which points
 * m_sinc at the typed host, then atualizaDadosUsuario checks the fields and starts the run. From
 * there m_sinc reports by signal: progress goes to defineMsg, a retry on another host comes back
 * through atualizaDadosUsuario, and the run ends in falhou, which leaves the pop-up open, or in
 * conclui, which closes it. m_status, set in inicializa, decides which controls are usable and
 * whether the password is encrypted.
 */
#include "views/AtualizaDadosPHP2.h"

#include "controllers/ClienteController.h"
#include "controllers/ItemController.h"
#include "controllers/MensagemController.h"
#include "controllers/PedidoController.h"
#include "controllers/UsuarioController.h"
#include "platform/Configuracao.h"
#include "platform/Popups.h"
#include "sync/Sincronizacao.h"

#include <QDesktopServices>
#include <QPointer>
#include <QUrl>

AtualizaDadosPHP2::AtualizaDadosPHP2(Navigator& nav, const QVariant& dados, QObject* parent)
    : Tela(nav, dados, parent) {
    Sincronizacao::Controladores c;
    c.usuario = controller<UsuarioController>();
    c.cliente = controller<ClienteController>();
    c.pedido = controller<PedidoController>();
    c.item = controller<ItemController>();
    c.mensagem = controller<MensagemController>();
    // m_sinc is a child of this object, so Qt deletes it together with the pop-up.
    m_sinc = new Sincronizacao(c, this);
    connect(m_sinc, &Sincronizacao::progresso, this, &AtualizaDadosPHP2::defineMsg);
    connect(m_sinc, &Sincronizacao::falhou, this, &AtualizaDadosPHP2::falhou);
    connect(m_sinc, &Sincronizacao::concluida, this, &AtualizaDadosPHP2::conclui);
    // A new host from m_sinc restarts the same kind of run there. The attempt counter is left
    // alone, unlike in iniciaExecucao, so a retry with a non-zero counter keeps the control states
    // of the first attempt.
    connect(m_sinc, &Sincronizacao::tentaServidor, this, [this](const QString& host) {
        criaObjetoRemoto(host);
        atualizaDadosUsuario(m_sinc->tipoAtualizacao());
    });
}

AtualizaDadosPHP2::~AtualizaDadosPHP2() = default;

AtualizaDadosPHP2* AtualizaDadosPHP2::show(Popups& popups, std::function<void()> fOK) {
    // The function is kept before the pop-up initialises: its opening never calls it, but a
    // screen that is opened must know its completion from the start.
    auto* t = qobject_cast<AtualizaDadosPHP2*>(popups.abreTela(QStringLiteral("AtualizaDadosPHP2")));
    // If no screen of this type was opened the cast gives null: fOK is dropped and the caller gets
    // null.
    if (t && fOK)
        t->m_fOK = std::move(fOK);
    return t;
}

const Usuario& AtualizaDadosPHP2::usuarioVo() const { return m_sinc->usuarioVo(); }

void AtualizaDadosPHP2::inicializa() {
    m_sinc->setUsuarioVo(Usuario());
    m_status = true;
    m_btLimpar = false;
    const Usuario* u = controller<UsuarioController>()->usuarioAtual();
    // An ordinary user gets m_status false: fields locked, sending orders on, host from the user's
    // own record. The administrator, or no current user, gets m_status true: fields open, sending
    // off, default host from the configuration.
    if (u) {
        m_sinc->setUsuarioVo(*u);
        m_serWeb = u->HSTSRV;
        m_nomUsu = u->NOMUSU;
        m_senUsu = u->SENUSU;
        m_gatWeb = u->GATWEB;
        if (!u->admin()) {
            m_status = false;
        } else {
            m_btLimpar = true;
            m_serWeb = Configuracao::texto(Configuracao::ServidorPadrao);
        }
    } else {
        m_serWeb = Configuracao::texto(Configuracao::ServidorPadrao);
    }
    m_camposHabilitados = m_status;
    m_btEnviar = !m_status;
    m_btOk = true;
    m_btCancela = true;
    m_ocupado = false;
    emit camposChanged();
    emit estadoChanged();
    criaObjetoRemoto(m_serWeb);
    m_sinc->setTentativaAtualizar(0);
}

// The equality test keeps a write of the same text from signalling, so a two-way binding does not
// echo. The three setters below do the same.
void AtualizaDadosPHP2::setNomUsu(const QString& s) {
    if (s == m_nomUsu)
        return;
    m_nomUsu = s;
    emit camposChanged();
}

void AtualizaDadosPHP2::setSenUsu(const QString& s) {
    if (s == m_senUsu)
        return;
    m_senUsu = s;
    emit camposChanged();
}

void AtualizaDadosPHP2::setSerWeb(const QString& s) {
    if (s == m_serWeb)
        return;
    m_serWeb = s;
    emit camposChanged();
}

void AtualizaDadosPHP2::setGatWeb(const QString& s) {
    if (s == m_gatWeb)
        return;
    m_gatWeb = s;
    emit camposChanged();
}

void AtualizaDadosPHP2::defineMsg(const QString& m) {
    m_msgAtu = m;
    emit msgAtuChanged();
}

// Signals even when the name repeats, so a second refusal on the same field is announced again.
void AtualizaDadosPHP2::defineFoco(const QString& campo) {
    m_foco = campo;
    emit focoChanged();
}

void AtualizaDadosPHP2::criaObjetoRemoto(const QString& host) {
    // The service as the field reads now.
    m_sinc->criaObjetoRemoto(host, m_gatWeb);
}

void AtualizaDadosPHP2::iniciaExecucao(const QString& tipo) {
    // Every run the user starts begins with a fresh counter, on the host and service as typed.
    m_sinc->cancela();
    // Zero makes atualizaDadosUsuario treat this as a first attempt and lock the run buttons; a
    // leftover count would skip that.
    m_sinc->setTentativaAtualizar(0);
    criaObjetoRemoto(m_serWeb);
    atualizaDadosUsuario(tipo);
}

// On a first attempt an empty field returns before anything is locked, so the user can fill it in
// and press again.
void AtualizaDadosPHP2::atualizaDadosUsuario(const QString& tipo) {
    if (m_nomUsu.isEmpty()) {
        MyAlert::show(QStringLiteral("Informe o usuário"), QStringLiteral("Erro"), this);
        defineFoco(QStringLiteral("nomUsu"));
        return;
    }
    if (m_senUsu.isEmpty()) {
        MyAlert::show(QStringLiteral("Informe a senha"), QStringLiteral("Erro"), this);
        defineFoco(QStringLiteral("senUsu"));
        return;
    }
    defineMsg(QStringLiteral("Conectando ao servidor remoto ... ") + m_sinc->servidor());
    if (m_sinc->tentativaAtualizar() == 0) {
        m_ocupado = true;
        m_btOk = false;
        m_btEnviar = false;
        m_btCancela = true;
        emit estadoChanged();
    }
    // With m_status true the field is open to typing and its text is encrypted here; with false it
    // holds SENUSU from the record, which goes out unchanged.
    const QString senha = m_status ? UsuarioController::criptografar(m_senUsu) : m_senUsu;
    m_sinc->atualizaUsuario(tipo, m_nomUsu, senha);
}

// Derives the controls from m_status again, which gives the same states as inicializa, and clears
// the progress line.
void AtualizaDadosPHP2::habilita() {
    m_camposHabilitados = m_status;
    m_btOk = true;
    m_btCancela = true;
    m_btEnviar = !m_status;
    m_ocupado = false;
    emit estadoChanged();
    defineMsg(QString(QLatin1String("")));
}

void AtualizaDadosPHP2::falhou(const QString& mensagem, bool quebraLinhas) {
    habilita();
    MyAlert::show(mensagem, QStringLiteral("Erro"), this, quebraLinhas);
}

// With false, getUsuario does the whole reload. With true, the rows are queried here and handed to
// the shared list when there are some, so Cancel after a mistyped name leaves the list as it was.
void AtualizaDadosPHP2::recarregaUsuarios(bool mantemSemLinhas) {
    auto* uc = controller<UsuarioController>();
    const Filtro porNome = UsuarioController::porNome(m_nomUsu);
    if (!mantemSemLinhas)
        return uc->getUsuario(porNome);
    // The list changes only when someone has that name.
    auto linhas = uc->consulta<Usuario>(
        QStringLiteral("SELECT * FROM F599USU WHERE ") + porNome.texto() + QStringLiteral(" ORDER BY CODUSU"),
        porNome.valores);
    if (linhas)
        uc->setDataProvider(std::move(linhas));
}

void AtualizaDadosPHP2::conclui() {
    habilita();
    // Typed orders that could not go must not wait unseen: one alert over the screen below.
    const QString retidos = m_sinc->avisoPedidosRetidos();
    // The screen below reads the user the run brought (its date, its name): reload it first.
    protegido([&] { recarregaUsuarios(false); });
    // The completion may rebuild the screen below; keep what closing needs first.
    QPointer<AtualizaDadosPHP2> self(this);
    // A copy, because fOK may destroy this object, and m_fOK with it, while the function is still
    // running. Until self confirms the pop-up is alive, no member may be touched.
    auto fOK = m_fOK;
    if (fOK)
        fOK();
    if (self)
        fecha();
    if (!retidos.isEmpty())
        MyAlert::show(retidos, QStringLiteral("Informação"), nullptr, false);
}

void AtualizaDadosPHP2::btCancela_clickHandler() {
    QPointer<AtualizaDadosPHP2> self(this);
    // The run is stopped before the reload and the completion. fOK gets no argument, so it cannot
    // tell Cancel from a finished run.
    m_sinc->cancela();
    protegido([&] { recarregaUsuarios(true); });
    auto fOK = m_fOK;
    if (fOK)
        fOK();
    if (self)
        fecha();
}

void AtualizaDadosPHP2::btLimpar_clickHandler() {
    QPointer<AtualizaDadosPHP2> self(this);
    MyConfirmation::show(
        QStringLiteral("Todos os dados do aparelho serão apagados, inclusive pedidos ainda não enviados. Continuar?"),
        QStringLiteral("Confirmação"), this, [self] {
            // The answer comes through a callback, and the pop-up may be gone by then; in that
            // case nothing is wiped.
            if (!self)
                return;
            auto* uc = self->controller<UsuarioController>();
            uc->executaComando(QStringLiteral("UPDATE F599USU SET SISATU = 'N' WHERE CODUSU <> 99999"));
            uc->createDB(BaseController::Descarte::Tudo);
            MyAlert::show(QStringLiteral("Banco de dados deletado!"), QStringLiteral("Informação"), self, false);
        });
}

void AtualizaDadosPHP2::lbAtualizar_clickHandler() {
    // Trimming makes an address of spaces count as missing, so it ends in the alert.
    const QString endereco = Configuracao::texto(Configuracao::EnderecoInstalador).trimmed();
    if (endereco.isEmpty())
        return MyAlert::show(QStringLiteral("O endereço do instalador não está configurado."), QStringLiteral("Erro"),
                             this, false);
    QDesktopServices::openUrl(QUrl(endereco));
}
