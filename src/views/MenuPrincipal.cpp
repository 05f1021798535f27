/*
 * Shows the logged-in user, keeps the reminder banner fresh and decides whether an area may open.
 * OnInit is the starting point: it copies the current user, opens the password change if EXPSEN is
 * "S", builds a new agenda controller, shows the banner and starts the timer. The pop-up callbacks
 * come back to OnInit, so a password change or a synchronisation restarts the whole cycle. The
 * area buttons share two steps: close() takes down the banner and timer, and abre() pushes the
 * screen. Between them, testeSenha() can stop the visit, and orders and finance also ask
 * sistemaAtualizado().
 */
#include "views/MenuPrincipal.h"

#include "controllers/UsuarioController.h"
#include "platform/Navigator.h"
#include "platform/Popups.h"
#include "views/AlterarSenha.h"
#include "views/AtualizaDadosPHP2.h"

#include <QPointer>

MenuPrincipal::MenuPrincipal(Navigator& nav, const QVariant& dados, QObject* parent)
    : Tela(nav, dados, parent)
    , m_usuarioController(controller<UsuarioController>()) {}

MenuPrincipal::~MenuPrincipal() = default;

// Runs many times on one screen, so each run replaces the user copy, the agenda controller and the
// timer instead of adding to them. The event argument is ignored, which is why the callers here
// pass nullptr.
void MenuPrincipal::OnInit(QObject*) {
    protegido([&] {
        const Usuario* u = m_usuarioController->usuarioAtual();
        // A null list (a cancelled synchronisation under an unknown name) shows an empty user.
        m_usuarioVo = u ? *u : Usuario();
        emit usuarioChanged();
        if (m_usuarioVo.EXPSEN == QLatin1String("S")) {
            // The callback may run after this screen is gone. QPointer then reads as null and the
            // callback does nothing.
            QPointer<MenuPrincipal> self(this);
            AlterarSenha::show(popups(), [self] {
                if (self)
                    self->atualizaUsuario();
            });
        }
        m_agendaController = std::make_unique<AgendaController>();
        m_agendaController->OnPostConstruct();
        // Shows the first banner now; the timer alone would leave the menu without one for a full
        // interval.
        exibeAlerta();
        // Never more than one timer: the old one goes before the new one starts.
        m_timer.reset();
        m_timer = std::make_unique<QTimer>();
        m_timer->setInterval(IntervaloAlerta);
        m_timer->setSingleShot(false);
        // Each tick needs its own protegido, because the one around OnInit has long returned when
        // the timer fires.
        connect(m_timer.get(), &QTimer::timeout, this, [this] { protegido([&] { atualizaAlerta(); }); });
        m_timer->start();
    });
}

// Going through OnInit also emits usuarioChanged and brings back the banner and timer that an area
// button closed before the password pop-up opened. If EXPSEN is still "S", OnInit opens the pop-up
// again.
void MenuPrincipal::atualizaUsuario() {
    const Usuario* u = m_usuarioController->usuarioAtual();
    m_usuarioVo = u ? *u : Usuario();
    OnInit(nullptr);
}

// The policy must go on allowing inline styles, since the document uses a style block and a style
// attribute.
QString MenuPrincipal::documentoBanner(const QString& textos) {
    // The reminder texts arrive escaped; the policy keeps any script from running all the same.
    return QStringLiteral("<html><head><meta charset=\"utf-8\">"
                          "<meta http-equiv=\"Content-Security-Policy\" "
                          "content=\"default-src 'none'; style-src 'unsafe-inline'\">"
                          "<style>body{margin:0;overflow:hidden;background:#FFFFFF;font-family:sans-serif;}h4{margin:6px 0;}</style>"
                          "</head><body>"
                          "<div align=\"center\"><h4><span style=\"color: rgb(0, 0, 255);\">"
                          "<marquee behavior=\"scroll\">") +
           textos + QStringLiteral("</marquee></span></h4></div></body></html>");
}

// The flag matters only when there is no list: false leaves the banner as it is, true takes it
// down. A timer tick passes true, so a banner disappears once its reminders are no longer due.
void MenuPrincipal::mostraBanner(bool removeSemAlertas) {
    if (!m_agendaController)
        return;
    m_agendaController->getAlerta();
    const auto& alertas = m_agendaController->dataProviderGenerico();
    if (!alertas) {
        if (removeSemAlertas)
            descartaWebView();
        return;
    }
    // Fragments are joined in list order with nothing between them, so any spacing has to come
    // from the texts themselves.
    QString textos;
    for (const Generico& g : *alertas)
        textos += g.TEXTO;
    m_html = documentoBanner(textos);
    // A fresh web view replaces the current one.
    m_temWebView = true;
    ++m_versaoBanner;
    emit bannerChanged();
}

void MenuPrincipal::exibeAlerta() {
    mostraBanner(false);
}

void MenuPrincipal::atualizaAlerta() {
    mostraBanner(true);
}

// Emits only when a banner was up, so repeated calls stay silent. The last HTML and the version
// number are kept.
void MenuPrincipal::descartaWebView() {
    if (!m_temWebView)
        return;
    m_temWebView = false;
    emit bannerChanged();
}

// The timer is stopped but not destroyed. Only another OnInit gets the banner going again.
void MenuPrincipal::close() {
    descartaWebView();
    if (m_timer)
        m_timer->stop();
}

// Judges the user copy taken by the last OnInit, not the controller's current user.
bool MenuPrincipal::testeSenha() {
    if (m_usuarioVo.EXPSEN != QLatin1String("S"))
        return false;
    QPointer<MenuPrincipal> self(this);
    AlterarSenha::show(popups(), [self] {
        if (self)
            self->atualizaUsuario();
    });
    return true;
}

bool MenuPrincipal::sistemaAtualizado() {
    return m_usuarioController->getSistemaAtualizado(QString::number(m_usuarioVo.CODEMP),
                                                     QString::number(m_usuarioVo.CODUSU)) != 0;
}

void MenuPrincipal::recusa(const QString& mensagem) {
    MyAlert::show(mensagem, QStringLiteral("Informação"), this, false);
}

void MenuPrincipal::abre(const QString& tela) {
    if (Navigator::registradas().contains(tela))
        navegador().push(tela);
}

void MenuPrincipal::abreSincronizacao() {
    // The pop-up calls OnInit back when a run ends or is cancelled.
    QPointer<MenuPrincipal> self(this);
    AtualizaDadosPHP2::show(popups(), [self] {
        if (self)
            self->OnInit(nullptr);
    });
}

void MenuPrincipal::btCliente_clickHandler() {
    close();
    if (!testeSenha())
        abre(QStringLiteral("Clientes"));
}

void MenuPrincipal::btProduto_clickHandler() {
    close();
    if (!testeSenha())
        abre(QStringLiteral("Produtos"));
}

void MenuPrincipal::btPedido_clickHandler() {
    close();
    if (testeSenha())
        return;
    // The return inside leaves only the lambda, which is enough to skip abre().
    protegido([&] {
        if (!sistemaAtualizado())
            return recusa(QStringLiteral("Não é permitido acessar os Pedidos.\nAtualização EXPIRADA."));
        abre(QStringLiteral("Pedidos"));
    });
}

void MenuPrincipal::btFinanceiro_clickHandler() {
    close();
    if (testeSenha())
        return;
    protegido([&] {
        if (!sistemaAtualizado())
            return recusa(QStringLiteral("Não é permitido acessar as Info.Financ.\nAtualização EXPIRADA."));
        abre(QStringLiteral("InfoFinanc"));
    });
}

void MenuPrincipal::btMensagem_clickHandler() {
    close();
    if (!testeSenha())
        abre(QStringLiteral("Mensagens"));
}

void MenuPrincipal::btAgenda_clickHandler() {
    abre(QStringLiteral("Agendas"));
    close();
}

void MenuPrincipal::btRelatorio_clickHandler() {
    close();
    if (!testeSenha())
        abre(QStringLiteral("Relatorios"));
}

void MenuPrincipal::btSupervisor_clickHandler() {
    close();
    if (testeSenha())
        return;
    // An access right: only an explicit "S" opens it, a missing flag does not.
    if (m_usuarioVo.USASUP != QLatin1String("S"))
        return recusa(QStringLiteral("Acesso negado."));
    abre(QStringLiteral("SenhaSupervisor"));
}

// Stops only the timer and leaves the banner in place. OnInit starts a new timer when the pop-up
// calls back.
void MenuPrincipal::btAtualizar_clickHandler() {
    if (m_timer)
        m_timer->stop();
    abreSincronizacao();
}

// There is no password test here, so a user whose password has expired can still reach the login
// screen.
void MenuPrincipal::btLogar_clickHandler() {
    close();
    navegador().push(QStringLiteral("Login"));
}
