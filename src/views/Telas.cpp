#include "views/Telas.h"

#include "platform/Navigator.h"
#include "views/Agendas.h"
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
#include "views/SenhaSupervisor.h"

void Telas::registra() {
    Navigator::registra<Login>(QStringLiteral("Login"));
    Navigator::registra<InfoFinanc>(QStringLiteral("InfoFinanc"));
    Navigator::registra<MenuPrincipal>(QStringLiteral("MenuPrincipal"));
    Navigator::registra<AlterarSenha>(QStringLiteral("AlterarSenha"));
    Navigator::registra<Produtos>(QStringLiteral("Produtos"));
    Navigator::registra<Clientes>(QStringLiteral("Clientes"));
    Navigator::registra<CadastroClientes>(QStringLiteral("CadastroClientes"));
    Navigator::registra<Agendas>(QStringLiteral("Agendas"));
    Navigator::registra<CadastroAgenda>(QStringLiteral("CadastroAgenda"));
    Navigator::registra<EstoqueDatas>(QStringLiteral("EstoqueDatas"));
    Navigator::registra<EstoqueCliente>(QStringLiteral("EstoqueCliente"));
    Navigator::registra<Mensagens>(QStringLiteral("Mensagens"));
    Navigator::registra<CadastroMensagens>(QStringLiteral("CadastroMensagens"));
    Navigator::registra<ItensPedido>(QStringLiteral("ItensPedido"));
    Navigator::registra<Pedidos>(QStringLiteral("Pedidos"));
    Navigator::registra<CadastroPedidos>(QStringLiteral("CadastroPedidos"));
    Navigator::registra<SenhaSupervisor>(QStringLiteral("SenhaSupervisor"));
}
