/*
 * Fixes the order in which the application's long-lived parts come up and go down. Construction
 * prepares services without showing a screen; inicia then loads the window, if wanted, and opens
 * the first screen. The accessors only forward to the container, which keeps ownership, so their
 * pointers must not be deleted or used after this object is gone.
 */
#include "TrilhoVenda.h"

#include "controllers/AgendaController.h"
#include "controllers/CidadeController.h"
#include "controllers/ClienteController.h"
#include "controllers/EstoqueController.h"
#include "controllers/FamiliaController.h"
#include "controllers/FinanceiroController.h"
#include "controllers/ItemController.h"
#include "controllers/MensagemController.h"
#include "controllers/PedidoController.h"
#include "controllers/ProdutoController.h"
#include "controllers/RelatorioController.h"
#include "controllers/TabelaController.h"
#include "controllers/UsuarioController.h"
#include "views/Telas.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QQmlApplicationEngine>
#include <QTranslator>

namespace {
// Qt's own texts (the save dialog's buttons and captions) in the users' language.
void traduzQt() {
    // Set once per process, even if loading fails, so later calls do nothing. Without an
    // application object it stays null and a later call can still try.
    static QTranslator* tradutor = nullptr;
    if (tradutor || !QCoreApplication::instance())
        return;
    tradutor = new QTranslator(QCoreApplication::instance());
    // If no matching file is found, nothing is installed and Qt keeps its built-in texts.
    if (tradutor->load(QLocale(QStringLiteral("pt_BR")), QStringLiteral("qt"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(tradutor);
}
} // namespace

TrilhoVenda::TrilhoVenda(bool comJanela, QObject* parent) : QObject(parent), m_comJanela(comJanela) {
    m_popups = std::make_unique<Popups>(nullptr);
    m_container = std::make_unique<Container>();
    // Made last of the three because it takes references to the other two.
    m_navegador = std::make_unique<Navigator>(*m_container, *m_popups);
    Telas::registra();
}

TrilhoVenda::~TrilhoVenda() {
    // The explicit order differs from what the members' declaration would give, where the
    // container would go before the pop-ups. Here the pop-ups are closed while the navigator and
    // controllers still exist, and the navigator goes before the two objects it was given by
    // reference.
    m_engine.reset();
    m_popups->fechaTodos();
    m_navegador.reset();
    m_popups.reset();
    m_container.reset();
}

void TrilhoVenda::inicia() {
    if (m_comJanela) {
        // Runs before the QML loads, so texts created during loading are already translated.
        traduzQt();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->load(QUrl(QStringLiteral("qrc:/TrilhoVenda/Main.qml")));
    }
    m_navegador->inicia(QStringLiteral("Login"));
}

AgendaController* TrilhoVenda::agendaController() const { return m_container->get<AgendaController>(); }
BaseController* TrilhoVenda::baseController() const { return m_container->get<BaseController>(); }
CidadeController* TrilhoVenda::cidadeController() const { return m_container->get<CidadeController>(); }
ClienteController* TrilhoVenda::clienteController() const { return m_container->get<ClienteController>(); }
EstoqueController* TrilhoVenda::estoqueController() const { return m_container->get<EstoqueController>(); }
FamiliaController* TrilhoVenda::familiaController() const { return m_container->get<FamiliaController>(); }
FinanceiroController* TrilhoVenda::financeiroController() const {
    return m_container->get<FinanceiroController>();
}
ItemController* TrilhoVenda::itemController() const { return m_container->get<ItemController>(); }
MensagemController* TrilhoVenda::mensagemController() const { return m_container->get<MensagemController>(); }
PedidoController* TrilhoVenda::pedidoController() const { return m_container->get<PedidoController>(); }
ProdutoController* TrilhoVenda::produtoController() const { return m_container->get<ProdutoController>(); }
RelatorioController* TrilhoVenda::relatorioController() const {
    return m_container->get<RelatorioController>();
}
TabelaController* TrilhoVenda::tabelaController() const { return m_container->get<TabelaController>(); }
UsuarioController* TrilhoVenda::usuarioController() const { return m_container->get<UsuarioController>(); }
