/*
 * Creates the controllers in a fixed order, ties two of them to one connection and deletes them
 * all on destruction. Lookup goes by the exact class, so a controller type that is not registered
 * here comes back from get as null.
 */
#include "Container.h"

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

Container::Container(QObject* parent) : QObject(parent) {
    // This is an instance of its own: asking for BaseController returns it and never one of the
    // derived controllers.
    registra<BaseController>();
    registra<AgendaController>();
    registra<CidadeController>();
    registra<ClienteController>();
    registra<EstoqueController>();
    registra<FamiliaController>();
    registra<FinanceiroController>();
    registra<ItemController>();
    registra<MensagemController>();
    registra<PedidoController>();
    registra<ProdutoController>();
    registra<RelatorioController>();
    registra<TabelaController>();
    registra<UsuarioController>();
    // The order edit writes header and items in one transaction: both stores on one connection.
    get<ItemController>()->usaConexaoDe(*get<PedidoController>());
}

Container::~Container() {
    // Controllers close their connections before the container goes.
    qDeleteAll(m_instancias);
    // qDeleteAll leaves the deleted pointers in the hash, so they are dropped here.
    m_instancias.clear();
}
