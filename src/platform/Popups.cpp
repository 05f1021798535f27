/*
 * Holds the stack of modal pop-ups and tells QML whenever it changes. alerta, confirmacao and
 * abreTela append an item with a fresh id; the buttons come back with that id, run the matching
 * callback and end in remove. Work goes by id rather than position or pointer because callbacks
 * and screen hooks may open or close other pop-ups while they run.
 */
#include "platform/Popups.h"

#include "platform/Erros.h"
#include "platform/Navigator.h"
#include "platform/Pagina.h"

#include <QQmlEngine>
#include <QVariantMap>

namespace {
Popups* s_instancia = nullptr;
}

Popups::Popups(QObject* parent) : QObject(parent) { s_instancia = this; }

Popups::~Popups() {
    for (Item& i : m_itens)
        delete i.tela.data();
    if (s_instancia == this)
        s_instancia = nullptr;
}

Popups* Popups::instancia() { return s_instancia; }

Popups* Popups::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(s_instancia, QJSEngine::CppOwnership);
    return s_instancia;
}

QString Popups::quebraLinhas(const QString& mensagem) {
    QString r;
    // Room for one line feed per started block of 40: 85 characters get feeds before positions 0,
    // 40 and 80, so 85 + 2 + 1 = 88 units. An empty message stays empty.
    r.reserve(mensagem.size() + mensagem.size() / 40 + 1);
    for (qsizetype i = 0; i < mensagem.size(); ++i) {
        if (i % 40 == 0)
            r.append(QLatin1Char('\n'));
        r.append(mensagem.at(i));
    }
    return r;
}

void Popups::alerta(const QString& mensagem, const QString& titulo, bool quebra) {
    Item i;
    i.id = m_proximoId++;
    i.tipo = Tipo::Alerta;
    i.titulo = titulo;
    i.mensagem = quebra ? quebraLinhas(mensagem) : mensagem;
    // The history keeps the text as given, without the inserted line feeds.
    m_historico << mensagem;
    m_itens.append(std::move(i));
    emit itensChanged();
}

void Popups::confirmacao(const QString& mensagem, const QString& titulo, std::function<void()> fOk,
                         std::function<void()> fNo) {
    Item i;
    i.id = m_proximoId++;
    i.tipo = Tipo::Confirmacao;
    i.titulo = titulo;
    i.mensagem = mensagem;
    i.fOk = std::move(fOk);
    i.fNo = std::move(fNo);
    m_historico << mensagem;
    m_itens.append(std::move(i));
    emit itensChanged();
}

Pagina* Popups::abreTela(const QString& nome, const QVariant& dados) {
    Navigator* nav = Navigator::instancia();
    if (!nav)
        return nullptr;
    Pagina* t = nav->constroi(nome, dados);
    if (!t)
        return nullptr;
    Item i;
    i.id = m_proximoId++;
    i.tipo = Tipo::Tela;
    i.tela = t;
    i.pagina = Navigator::paginaDe(nome);
    // Saved before the item is moved into the list; the check after inicializa depends on it.
    const int id = i.id;
    m_itens.append(std::move(i));
    // The item is already in the list at this point, so an alert raised by inicializa lands above
    // the screen, and the screen can close itself through fechaTela.
    Erros::protege([&] { t->inicializa(); });
    emit itensChanged();
    // Its creation may already have closed it, or opened an alert above it.
    if (indice(id) >= 0)
        Erros::protege([&] { t->mostra(); });
    return t;
}

void Popups::fechaTela(Pagina* tela) {
    for (const Item& i : m_itens)
        if (i.tela == tela) {
            remove(i.id);
            return;
        }
}

int Popups::indice(int id) const {
    for (int k = 0; k < m_itens.size(); ++k)
        if (m_itens.at(k).id == id)
            return k;
    return -1;
}

void Popups::remove(int id) {
    const int k = indice(id);
    if (k < 0)
        return;
    // The item leaves the list before the signal goes out, so QML no longer sees it. The screen is
    // deleted later because the handler that asked for the closing may belong to it.
    Item i = m_itens.takeAt(k);
    if (i.tela)
        i.tela->deleteLater();
    emit itensChanged();
}

void Popups::ok(int id) {
    const int k = indice(id);
    if (k < 0)
        return;
    // A copy of the callback, not a reference: while running it may add or remove pop-ups and move
    // the items in memory. A callback that throws has its error shown, and the pop-up closes all
    // the same; if the callback already closed it, remove finds no such id and does nothing.
    auto f = m_itens.at(k).fOk;
    if (f)
        Erros::protege(f);
    remove(id);
}

void Popups::cancela(int id) {
    const int k = indice(id);
    if (k < 0)
        return;
    auto f = m_itens.at(k).fNo;
    if (f)
        Erros::protege(f);
    remove(id);
}

void Popups::fecha(int id) { remove(id); }

void Popups::okTopo() {
    if (!m_itens.isEmpty())
        ok(m_itens.last().id);
}

void Popups::cancelaTopo() {
    if (!m_itens.isEmpty())
        cancela(m_itens.last().id);
}

void Popups::fechaTopo() {
    if (!m_itens.isEmpty())
        fecha(m_itens.last().id);
}

void Popups::fechaTodos() {
    while (!m_itens.isEmpty())
        fechaTopo();
}

QVariantList Popups::itens() const {
    QVariantList l;
    for (const Item& i : m_itens) {
        QVariantMap m;
        m.insert(QStringLiteral("id"), i.id);
        m.insert(QStringLiteral("tipo"), i.tipo == Tipo::Alerta        ? QStringLiteral("alerta")
                                         : i.tipo == Tipo::Confirmacao ? QStringLiteral("confirmacao")
                                                                       : QStringLiteral("tela"));
        m.insert(QStringLiteral("titulo"), i.titulo);
        m.insert(QStringLiteral("mensagem"), i.mensagem);
        m.insert(QStringLiteral("tela"), QVariant::fromValue<QObject*>(i.tela.data()));
        m.insert(QStringLiteral("pagina"), i.pagina);
        l.append(m);
    }
    return l;
}
