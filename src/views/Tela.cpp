#include "views/Tela.h"

#include "platform/Navigator.h"
#include "platform/Popups.h"

Tela::Tela(Navigator& nav, const QVariant& dados, QObject* parent) : QObject(parent), m_nav(nav), m_dados(dados) {}

Container& Tela::container() const { return m_nav.container(); }

Popups& Tela::popups() const { return m_nav.popups(); }

void Tela::fecha() { m_nav.popups().fechaTela(this); }
