/*
 * Finds items of a Qt Quick window by label, as far as a person could see them, and works them
 * with simulated mouse or touch input. The free functions flatten the item tree into paint order
 * and test each entry for visibility, clipping and cover; the lookup methods search that list,
 * rebuilt on each lookup because the scene changes. Gestures are built from pressiona, move and
 * solta, which choose between mouse and touch. Waiting runs the event loop, so an item pointer
 * found before a wait may no longer be valid after it.
 */
#include "Pessoa.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>

namespace {
// Children in the order they are painted: by z, then by their place among siblings.
QList<QQuickItem*> emOrdemDePintura(QQuickItem* item) {
    QList<QQuickItem*> filhos = item->childItems();
    std::stable_sort(filhos.begin(), filhos.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    return filhos;
}

// An item reports its own opacity, not its parents', so the ancestors are walked too. Each opacity
// is tested by itself; they are not multiplied.
bool visivelDeFato(const QQuickItem* item) {
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0.01)
            return false;
    // An item without size shows nothing of its own but may have visible children, so percorre
    // does not apply this test.
    return item->width() > 0 && item->height() > 0;
}

// Lists a parent before its children and drops the whole subtree of a hidden or transparent item.
void percorre(QQuickItem* item, QList<QQuickItem*>& ordem) {
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    ordem << item;
    for (QQuickItem* f : emOrdemDePintura(item))
        percorre(f, ordem);
}

QString textoDe(const QQuickItem* item) {
    // An empty "text" falls through to "title".
    for (const char* p : {"text", "title"}) {
        const QVariant v = item->property(p);
        if (v.isValid() && v.canConvert<QString>() && !v.toString().isEmpty())
            return v.toString();
    }
    return {};
}

// Inside every clipping ancestor (a list's rows scrolled out of its viewport are not seen).
bool dentroDosRecortes(const QQuickItem* item, QPointF meio) {
    // Starts at the parent: an item's own clipping cuts its children, not itself.
    for (const QQuickItem* i = item->parentItem(); i; i = i->parentItem())
        if (i->clip() && !i->contains(i->mapFromScene(meio)))
            return false;
    return true;
}

// True when a is b or an ancestor of b; the argument order matters.
bool parente(const QQuickItem* a, const QQuickItem* b) {
    for (const QQuickItem* i = b; i; i = i->parentItem())
        if (i == a)
            return true;
    return false;
}

// Matches the whole label, not a part. The placeholder makes an empty field findable by its hint,
// though textoDe does not report it. An empty label matches any item without an object name.
bool combina(const QQuickItem* item, const QString& rotulo) {
    if (item->objectName() == rotulo)
        return true;
    for (const char* p : {"text", "title", "placeholderText"}) {
        const QVariant v = item->property(p);
        if (v.isValid() && v.toString() == rotulo)
            return true;
    }
    return false;
}
QPointF meioDe(const QQuickItem* c) {
    return c->mapToScene(QPointF(c->width() / 2, c->height() / 2));
}

// Every visible item of the window in the order it is painted: the page, then the layers above
// it (pop-ups, the overlay).
QList<QQuickItem*> emOrdem(QQuickWindow* janela) {
    QList<QQuickItem*> ordem;
    percorre(janela->contentItem(), ordem);
    // The parent is null when the content item is itself the root; the first walk is then the
    // whole result.
    if (auto* raiz = janela->contentItem()->parentItem())
        for (QQuickItem* f : emOrdemDePintura(raiz))
            if (f != janela->contentItem())
                percorre(f, ordem);
    return ordem;
}

// Where a person can see it: its middle inside the window and inside every clipping ancestor.
bool naJanela(QQuickWindow* janela, const QQuickItem* c) {
    // Only the middle counts: in a window 400 wide, an item at x 350 and 120 wide has its middle
    // at 410 and is not seen, though 50 pixels of it show.
    const QPointF meio = meioDe(c);
    return QRectF(QPointF(0, 0), janela->size()).contains(meio) && dentroDosRecortes(c, meio);
}

// The item `ordem[i]` lies under something painted later that takes the pointer at its middle
// (a pop-up, a layer), other than its own ancestors and descendants.
bool coberto(const QList<QQuickItem*>& ordem, int i) {
    const QQuickItem* c = ordem[i];
    const QPointF meio = meioDe(c);
    for (int j = i + 1; j < ordem.size(); ++j) {
        QQuickItem* s = ordem[j];
        if (parente(s, c) || parente(c, s))
            continue;
        // Something that takes neither clicks nor touches, such as a plain decoration, does not
        // count as a cover.
        if (s->acceptedMouseButtons() == Qt::NoButton && !s->acceptTouchEvents())
            continue;
        if (s->contains(s->mapFromScene(meio)) && visivelDeFato(s))
            return true;
    }
    return false;
}

// What a person sees of the window: visible, on the screen, inside its clipping ancestors and
// not under a pop-up.
bool visto(QQuickWindow* janela, const QList<QQuickItem*>& ordem, int i) {
    // The cover test scans the rest of the list, so it runs last. The index must belong to this
    // same list.
    return visivelDeFato(ordem[i]) && naJanela(janela, ordem[i]) && !coberto(ordem, i);
}
} // namespace

Pessoa::Pessoa(QQuickWindow* janela, Ponteiro ponteiro)
    : m_janela(janela), m_ponteiro(ponteiro), m_tela(QTest::createTouchDevice()) {}

QQuickItem* Pessoa::acha(const QString& rotulo) const { return procura(rotulo, true); }

// Drags until the label can be seen, at most 15 times. A label with no visible match anywhere in
// the tree, such as a row its list has not created yet, ends the search at once with null.
QQuickItem* Pessoa::traz(const QString& rotulo, QQuickItem* area) {
    for (int tentativa = 0; tentativa < 15; ++tentativa) {
        if (QQuickItem* i = procura(rotulo, true))
            return i;
        QQuickItem* fora = procura(rotulo, false);
        if (!fora)
            return nullptr;
        const qreal y = fora->mapToScene(QPointF(0, fora->height() / 2)).y();
        QRectF r(QPointF(0, 0), m_janela->size());
        // Within a list, drag the list itself, not the row.
        while (area && !area->property("contentY").isValid())
            area = area->parentItem();
        // area is null here if neither it nor an ancestor scrolls; the drag then uses the window's
        // rectangle.
        if (area)
            r = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
        const qreal x = r.center().x();
        // In an area from 0 to 800, an item at y 1000 lies below the middle, so the pointer goes
        // from 560 up to 320 and pulls the content up.
        if (y > r.center().y())
            arrasta({x, r.top() + r.height() * 0.7}, {x, r.top() + r.height() * 0.4});
        else
            arrasta({x, r.top() + r.height() * 0.4}, {x, r.top() + r.height() * 0.7});
        aguarda(250);
    }
    return procura(rotulo, true);
}

// Searches from the top of the paint order down, so of a control and an inner label with the same
// text the later painted one is returned. Without naTela the result may be scrolled out or
// covered.
QQuickItem* Pessoa::procura(const QString& rotulo, bool naTela) const {
    const QList<QQuickItem*> ordem = emOrdem(m_janela);
    for (int i = ordem.size() - 1; i >= 0; --i) {
        QQuickItem* c = ordem[i];
        if (!combina(c, rotulo) || !visivelDeFato(c))
            continue;
        if (!naTela || visto(m_janela, ordem, i))
            return c;
    }
    return nullptr;
}

QList<QQuickItem*> Pessoa::todos(const QString& rotulo) const {
    QList<QQuickItem*> r;
    const QList<QQuickItem*> ordem = emOrdem(m_janela);
    for (int i = 0; i < ordem.size(); ++i)
        if (combina(ordem[i], rotulo) && visto(m_janela, ordem, i))
            r << ordem[i];
    // Reading order: centres at y 100 and 101 count as one row and go by x, while 100 and 103 are
    // two rows.
    std::stable_sort(r.begin(), r.end(), [this](QQuickItem* a, QQuickItem* b) {
        const QPointF pa = centro(a), pb = centro(b);
        return pa.y() < pb.y() - 2 || (qAbs(pa.y() - pb.y()) <= 2 && pa.x() < pb.x());
    });
    return r;
}

QQuickItem* Pessoa::dentro(QQuickItem* raiz, const QString& rotulo) const {
    if (!raiz)
        return nullptr;
    for (QQuickItem* c : todos(rotulo))
        if (parente(raiz, c))
            return c;
    return nullptr;
}

QList<QQuickItem*> Pessoa::linhas(QQuickItem* lista) const {
    QList<QQuickItem*> r;
    if (!lista)
        return r;
    QQuickItem* vista = lista;
    // When lista is only a wrapper, the view inside it is used: the first descendant with both a
    // scroll position and a count.
    if (!vista->property("contentItem").isValid() || !vista->property("contentY").isValid()) {
        const auto filhos = lista->findChildren<QQuickItem*>();
        for (QQuickItem* f : filhos)
            if (f->property("contentY").isValid() && f->property("count").isValid()) {
                vista = f;
                break;
            }
    }
    auto* conteudo = vista->property("contentItem").value<QQuickItem*>();
    if (!conteudo)
        return r;
    // Only children carrying an "index" count as rows, which leaves out other children of the
    // content item. Cover by a pop-up is not tested here.
    for (QQuickItem* f : conteudo->childItems())
        if (visivelDeFato(f) && naJanela(m_janela, f) &&
            f->property("index").isValid())
            r << f;
    // Sibling order need not follow the position on screen.
    std::sort(r.begin(), r.end(), [this](QQuickItem* a, QQuickItem* b) { return centro(a).y() < centro(b).y(); });
    return r;
}

QQuickItem* Pessoa::junto(const QString& referencia, const QString& rotulo) const {
    QQuickItem* ref = acha(referencia);
    if (!ref)
        return nullptr;
    const qreal y0 = ref->mapToScene(QPointF(0, 0)).y();
    QQuickItem* melhor = nullptr;
    qreal dMelhor = 1e9;
    for (QQuickItem* c : todos(rotulo)) {
        const qreal d = centro(c).y() - y0;
        // Distance runs from the reference's top to the candidate's centre. With the top at 200,
        // centres at 150, 210 and 260 give -50, 10 and 60, and 210 wins. A tie keeps the first in
        // reading order.
        if (d >= -4 && d < dMelhor) {
            dMelhor = d;
            melhor = c;
        }
    }
    return melhor;
}

// Looks before testing the deadline, so even 0 ms gives one look.
QQuickItem* Pessoa::espera(const QString& rotulo, int ms) const {
    QDeadlineTimer prazo(ms);
    for (;;) {
        if (QQuickItem* i = acha(rotulo))
            return i;
        if (prazo.hasExpired())
            return nullptr;
        aguarda(30);
    }
}

QQuickItem* Pessoa::esperaInicio(const QString& inicio, int ms) const {
    QDeadlineTimer prazo(ms);
    for (;;) {
        const QList<QQuickItem*> ordem = emOrdem(m_janela);
        for (int i = ordem.size() - 1; i >= 0; --i) {
            if (textoDe(ordem[i]).startsWith(inicio) && visto(m_janela, ordem, i))
                return ordem[i];
        }
        if (prazo.hasExpired())
            return nullptr;
        aguarda(30);
    }
}

// Covered or scrolled out counts as gone, and a label that was never there succeeds at once.
bool Pessoa::some(const QString& rotulo, int ms) const {
    QDeadlineTimer prazo(ms);
    while (acha(rotulo)) {
        if (prazo.hasExpired())
            return false;
        aguarda(30);
    }
    return true;
}

QStringList Pessoa::textos() const {
    const QList<QQuickItem*> ordem = emOrdem(m_janela);
    QList<QPair<QPointF, QString>> achados;
    for (int i = 0; i < ordem.size(); ++i) {
        const QString t = textoDe(ordem[i]);
        // A control and its inner label can both pass, so the same text may appear twice.
        if (!t.isEmpty() && visto(m_janela, ordem, i))
            achados.append({ordem[i]->mapToScene(QPointF(0, 0)), t});
    }
    std::stable_sort(achados.begin(), achados.end(), [](const auto& a, const auto& b) {
        return a.first.y() < b.first.y() || (a.first.y() == b.first.y() && a.first.x() < b.first.x());
    });
    QStringList r;
    for (const auto& a : achados)
        r << a.second;
    return r;
}

// The fragment must lie within one item's text; a phrase split over two items is not found.
bool Pessoa::ve(const QString& trecho) const {
    const QStringList t = textos();
    return std::any_of(t.begin(), t.end(), [&](const QString& s) { return s.contains(trecho); });
}

bool Pessoa::esperaVer(const QString& trecho, int ms) const {
    QDeadlineTimer prazo(ms);
    while (!ve(trecho)) {
        if (prazo.hasExpired())
            return false;
        aguarda(30);
    }
    return true;
}

QPointF Pessoa::centro(QQuickItem* item) const { return meioDe(item); }

// Takes scene coordinates, rounded to whole pixels. The temporary touch sequence sends its event
// when the statement ends, and point id 0 in press, move and release keeps them one finger.
void Pessoa::pressiona(QPointF p) {
    if (m_ponteiro == Ponteiro::Mouse)
        QTest::mousePress(m_janela, Qt::LeftButton, {}, p.toPoint());
    else
        QTest::touchEvent(m_janela, m_tela).press(0, p.toPoint(), m_janela);
}
void Pessoa::move(QPointF p) {
    if (m_ponteiro == Ponteiro::Mouse)
        QTest::mouseMove(m_janela, p.toPoint(), 8);
    else {
        QTest::touchEvent(m_janela, m_tela).move(0, p.toPoint(), m_janela);
        // The touch call takes no delay, so the pause that spaces the moves in time is made here.
        QTest::qWait(8);
    }
}
void Pessoa::solta(QPointF p) {
    if (m_ponteiro == Ponteiro::Mouse)
        QTest::mouseRelease(m_janela, Qt::LeftButton, {}, p.toPoint(), 10);
    else {
        QTest::qWait(10);
        QTest::touchEvent(m_janela, m_tela).release(0, p.toPoint(), m_janela);
    }
}

void Pessoa::tocaEm(QPointF ponto) {
    pressiona(ponto);
    solta(ponto);
    aguarda();
}

// Null gives false, so a lookup's result can be passed straight in. True means the tap was sent,
// not that the item reacted.
bool Pessoa::toca(QQuickItem* item) {
    if (!item)
        return false;
    tocaEm(centro(item));
    return true;
}

bool Pessoa::toca(const QString& rotulo) {
    QQuickItem* i = espera(rotulo);
    if (!i)
        return false;
    toca(i);
    return true;
}

// The item must not be null. In touch mode the pause adds to the wait inside tocaEm, and the sum
// has to stay within the double-tap interval.
void Pessoa::tocaDuplo(QQuickItem* item) {
    const QPointF p = centro(item);
    if (m_ponteiro == Ponteiro::Mouse) {
        QTest::mouseDClick(m_janela, Qt::LeftButton, {}, p.toPoint());
    } else {
        tocaEm(p);
        QTest::qWait(60);
        tocaEm(p);
    }
    aguarda();
}

bool Pessoa::digita(const QString& rotulo, const QString& texto) {
    QQuickItem* campo = espera(rotulo, 1000);
    if (!campo)
        campo = traz(rotulo);
    if (!campo)
        return false;
    toca(campo);
    // Selects and deletes the old content first, otherwise the new text would be added to it.
    QTest::keyClick(m_janela, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_janela, Qt::Key_Backspace);
    teclas(texto);
    return true;
}

void Pessoa::teclas(const QString& texto) {
    for (const QChar c : texto) {
        // A line feed goes as the Return key; other characters go as text with an unknown key
        // code, so accented letters need no key of their own.
        if (c == QLatin1Char('\n'))
            QTest::keyClick(m_janela, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, m_janela, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    aguarda();
}

void Pessoa::tecla(int qtKey) {
    QTest::keyClick(m_janela, Qt::Key(qtKey));
    aguarda();
}

void Pessoa::arrasta(QPointF de, QPointF ate) {
    pressiona(de);
    const int passos = 12;
    // Multiplying the point before dividing avoids integer truncation. A drag of 240 pixels makes
    // 12 moves of 20, the last one exactly at the end point.
    for (int i = 1; i <= passos; ++i)
        move(de + (ate - de) * i / passos);
    solta(ate);
    aguarda(80);
}

// A sentido of 1 swipes right, -1 left. An item 300 wide gives d = 105, a swipe of 210; from about
// 457 wide on, d stays at 160.
void Pessoa::passaDedo(QQuickItem* item, int sentido) {
    const QPointF c = centro(item);
    const qreal d = std::min<qreal>(item->width() * 0.35, 160);
    arrasta(c - QPointF(sentido * d, 0), c + QPointF(sentido * d, 0));
}

// The suffix of nome decides the image format; false means the image could not be saved.
bool Pessoa::foto(const QString& pasta, const QString& nome) const {
    QDir().mkpath(pasta);
    return m_janela->grabWindow().save(pasta + QLatin1Char('/') + nome);
}

// Keeps processing events while waiting, so animations, timers and bindings advance; a plain sleep
// would freeze the interface under test.
void Pessoa::aguarda(int ms) {
    QTest::qWait(ms);
}
