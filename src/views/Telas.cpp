/*
 * Ties each screen class to the text name by which the Navigator finds it. registra() is one flat
 * run of calls to the static template Navigator::registra, which takes the class as template
 * argument and the name as text. It keeps no state of its own; the result lives in the Navigator,
 * so it has to run before a screen is asked for by name.
 */
#include "views/Telas.h"

#include "platform/Navigator.h"
#include "views/Agendas.h"
#include "views/AtualizaDadosPHP2.h"
#include "views/AlterarSenha.h"
#include "views/CadastroAgenda.h"
#include "views/CadastroClientes.h"
#include "views/CadastroMensagens.h"
#include "views/CadastroPedidos.h"
#include "views/Clientes.h"
#include "views/EstoqueCliente.h"
#include "views/EstoqueDatas.h"
#include "views/InfoFinanc.h"
#include "views/ItensPedido.h"
#include "views/Login.h"
#include "views/Mensagens.h"
#include "views/MenuPrincipal.h"
#include "views/Pedidos.h"
#include "views/Produtos.h"
#include "views/Rel_Estoque.h"
#include "views/Rel_ImpPedido.h"
#include "views/Rel_Media.h"
#include "views/Rel_Metas.h"
#include "views/Rel_Pendencias.h"
#include "views/Rel_ResumoVendas.h"
#include "views/Relatorios.h"
#include "views/SenhaSupervisor.h"

// Each text repeats the spelling of its class, underscores included. The compiler checks the class
// but not the text, so a slip in the text still builds and leaves the screen unreachable under its
// proper name. A new screen needs both its include above and a line here; shared bases such as
// TelaRelatorioCliente have none.
void Telas::registra() {
    Navigator::registra<Login>(QStringLiteral("Login"));
    Navigator::registra<InfoFinanc>(QStringLiteral("InfoFinanc"));
    Navigator::registra<MenuPrincipal>(QStringLiteral("MenuPrincipal"));
    Navigator::registra<AlterarSenha>(QStringLiteral("AlterarSenha"));
    Navigator::registra<AtualizaDadosPHP2>(QStringLiteral("AtualizaDadosPHP2"));
    Navigator::registra<Produtos>(QStringLiteral("Produtos"));
    Navigator::registra<Clientes>(QStringLiteral("Clientes"));
    Navigator::registra<CadastroClientes>(QStringLiteral("CadastroClientes"));
    Navigator::registra<Agendas>(QStringLiteral("Agendas"));
    Navigator::registra<CadastroAgenda>(QStringLiteral("CadastroAgenda"));
    Navigator::registra<EstoqueDatas>(QStringLiteral("EstoqueDatas"));
    Navigator::registra<EstoqueCliente>(QStringLiteral("EstoqueCliente"));
    Navigator::registra<Mensagens>(QStringLiteral("Mensagens"));
    Navigator::registra<CadastroMensagens>(QStringLiteral("CadastroMensagens"));
    Navigator::registra<Relatorios>(QStringLiteral("Relatorios"));
    Navigator::registra<Rel_Estoque>(QStringLiteral("Rel_Estoque"));
    Navigator::registra<Rel_ImpPedido>(QStringLiteral("Rel_ImpPedido"));
    Navigator::registra<Rel_Media>(QStringLiteral("Rel_Media"));
    Navigator::registra<Rel_Metas>(QStringLiteral("Rel_Metas"));
    Navigator::registra<Rel_Pendencias>(QStringLiteral("Rel_Pendencias"));
    Navigator::registra<Rel_ResumoVendas>(QStringLiteral("Rel_ResumoVendas"));
    Navigator::registra<ItensPedido>(QStringLiteral("ItensPedido"));
    Navigator::registra<Pedidos>(QStringLiteral("Pedidos"));
    Navigator::registra<CadastroPedidos>(QStringLiteral("CadastroPedidos"));
    Navigator::registra<SenhaSupervisor>(QStringLiteral("SenhaSupervisor"));
}
