#pragma once
// The application object: builds the container with the shared controllers, the pop-up host
// and the screen stack, loads the QML shell and shows Login first. The composition root:
// nothing else constructs shared services.
#include "Container.h"
#include "platform/Navigator.h"
#include "platform/Popups.h"

#include <QObject>
#include <memory>

class QQmlApplicationEngine;
class AgendaController;
class CidadeController;
class ClienteController;
class EstoqueController;
class FamiliaController;
class FinanceiroController;
class ItemController;
class MensagemController;
class PedidoController;
class ProdutoController;
class RelatorioController;
class TabelaController;
class UsuarioController;

class TrilhoVenda : public QObject {
    Q_OBJECT
public:
    // comJanela false: everything but the QML shell (tests of the screen classes).
    explicit TrilhoVenda(bool comJanela = true, QObject* parent = nullptr);
    ~TrilhoVenda() override;

    void inicia();

    Container& container() { return *m_container; }
    Navigator& navegador() { return *m_navegador; }
    Popups& popups() { return *m_popups; }
    QQmlApplicationEngine* engine() { return m_engine.get(); }

    AgendaController* agendaController() const;
    BaseController* baseController() const;
    CidadeController* cidadeController() const;
    ClienteController* clienteController() const;
    EstoqueController* estoqueController() const;
    FamiliaController* familiaController() const;
    FinanceiroController* financeiroController() const;
    ItemController* itemController() const;
    MensagemController* mensagemController() const;
    PedidoController* pedidoController() const;
    ProdutoController* produtoController() const;
    RelatorioController* relatorioController() const;
    TabelaController* tabelaController() const;
    UsuarioController* usuarioController() const;

private:
    bool m_comJanela;
    std::unique_ptr<Popups> m_popups;
    std::unique_ptr<Container> m_container;
    std::unique_ptr<Navigator> m_navegador;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};
