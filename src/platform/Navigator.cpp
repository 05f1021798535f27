/*
 * Keeps the stack of screen names with their data and holds one live screen object, the one for
 * the top entry. push and pop change the stack and then call reconstroi, which discards the
 * current screen, builds the new one through its registered factory, runs inicializa, announces
 * the change to QML and runs mostra.
 */
#include "platform/Navigator.h"

#include "platform/Erros.h"
#include "platform/Popups.h"

#include <QQmlEngine>

namespace {
Navigator* s_instancia = nullptr;
}

Navigator::Navigator(Container& container, Popups& popups, QObject* parent)
    : QObject(parent), m_container(container), m_popups(popups) {
    s_instancia = this;
}

Navigator::~Navigator() {
    if (s_instancia == this)
        s_instancia = nullptr;
    delete m_tela.data();
}

Navigator* Navigator::instancia() { return s_instancia; }

Navigator* Navigator::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine would take ownership of the singleton and delete an object that
    // belongs to the C++ side.
    QJSEngine::setObjectOwnership(s_instancia, QJSEngine::CppOwnership);
    return s_instancia;
}

QHash<QString, Navigator::Registro>& Navigator::registro() {
    static QHash<QString, Registro> r;
    return r;
}

void Navigator::registraFabrica(const QString& nome, Fabrica f) {
    registro().insert(nome, {QUrl(QStringLiteral("qrc:/TrilhoVenda/views/%1.qml").arg(nome)), std::move(f)});
}

QUrl Navigator::paginaDe(const QString& nome) { return registro().value(nome).pagina; }

QStringList Navigator::registradas() {
    QStringList l = registro().keys();
    l.sort();
    return l;
}

Pagina* Navigator::constroi(const QString& nome, const QVariant& dados) {
    auto it = registro().constFind(nome);
    if (it == registro().constEnd() || !it->fabrica)
        return nullptr;
    return it->fabrica(*this, dados);
}

void Navigator::push(const QString& nome, const QVariant& dados) {
    if (!registro().contains(nome)) {
        qCWarning(lcErros) << "tela desconhecida:" << nome;
        return;
    }
    m_pilha.append({nome, dados});
    reconstroi();
}

void Navigator::pop() {
    // The last screen cannot be popped, so the application is not left without one.
    if (m_pilha.size() <= 1)
        return;
    m_pilha.removeLast();
    reconstroi();
}

void Navigator::inicia(const QString& nome, const QVariant& dados) {
    m_pilha.clear();
    push(nome, dados);
}

QUrl Navigator::pagina() const { return m_pilha.isEmpty() ? QUrl() : paginaDe(m_pilha.last().nome); }

QString Navigator::nome() const { return m_pilha.isEmpty() ? QString() : m_pilha.last().nome; }

QStringList Navigator::pilha() const {
    QStringList l;
    for (const Entrada& e : m_pilha)
        l << e.nome;
    return l;
}

void Navigator::reconstroi() {
    // The old screen may be running the handler that asked for this change: delete it later.
    if (m_tela)
        m_tela->deleteLater();
    m_tela = nullptr;
    // inicializa may itself call push or pop, which runs this method again inside this call. The
    // inner run raises the counter, so the outer one sees a different number and stops before
    // announcing or showing a screen that was already replaced.
    const quint64 geracao = ++m_geracao;
    // A copy, since the stack can change while the screen is being built.
    const Entrada topo = m_pilha.last();
    Pagina* t = constroi(topo.nome, topo.dados);
    m_tela = t;
    Erros::protege([&] { t->inicializa(); });
    if (geracao != m_geracao)
        return; // the initialisation moved on to another screen
    emit telaChanged();
    Erros::protege([&] { t->mostra(); });
}
