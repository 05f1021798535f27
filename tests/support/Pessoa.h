#pragma once
// A person at the real window: finds what is visible by its text or object name, and acts on
// it only through pointer and key events sent to the window (mouse or touch), never by calling
// into the screen classes. What it reads is what a person could read on the screen.
#include <QPointF>
#include <QString>
#include <QStringList>

// A check of what the person sees (`pessoa` a Pessoa pointer): on a failure, the texts on the
// screen go in the message and a picture named after the line goes into `pasta`.
#define VE_NA_TELA(pessoa, pasta, cond)                                                           \
    do {                                                                                          \
        if (!(cond)) {                                                                            \
            (pessoa)->foto((pasta), QStringLiteral("falha-linha-%1.png").arg(__LINE__));          \
            QVERIFY2(cond, qPrintable((pessoa)->textos().join(QStringLiteral(" | "))));           \
        }                                                                                         \
    } while (false)

class QQuickItem;
class QQuickWindow;
class QPointingDevice;

class Pessoa {
public:
    enum class Ponteiro { Mouse, Toque };

    explicit Pessoa(QQuickWindow* janela, Ponteiro ponteiro = Ponteiro::Mouse);

    QQuickWindow* janela() const { return m_janela; }
    void usa(Ponteiro p) { m_ponteiro = p; }

    // The topmost visible, on-screen item whose object name, text, title or placeholder is
    // `rotulo` (nullptr when none). Items under an open pop-up are not seen.
    QQuickItem* acha(const QString& rotulo) const;
    // Like acha(), but scrolls with vertical drags (on the page, or inside `area`) until the
    // item is on the screen.
    QQuickItem* traz(const QString& rotulo, QQuickItem* area = nullptr);
    // Every visible match on the screen, top to bottom (then left to right).
    QList<QQuickItem*> todos(const QString& rotulo) const;
    // The match on the row of `referencia` or the nearest below it (a field's button).
    QQuickItem* junto(const QString& referencia, const QString& rotulo) const;
    // A visible descendant of `raiz` matching `rotulo` (a field's own button).
    QQuickItem* dentro(QQuickItem* raiz, const QString& rotulo) const;
    // The rows of a list (ListView, or an item holding one) that show on the screen, top first.
    QList<QQuickItem*> linhas(QQuickItem* lista) const;
    // Waits up to `ms` for acha() to find something.
    QQuickItem* espera(const QString& rotulo, int ms = 5000) const;
    // The first visible item on the screen whose text starts with `inicio` (a list row of
    // several lines), waiting up to `ms`.
    QQuickItem* esperaInicio(const QString& inicio, int ms = 5000) const;
    bool some(const QString& rotulo, int ms = 5000) const;
    // Every text a person sees now (labels, fields, buttons), top to bottom.
    QStringList textos() const;
    bool ve(const QString& trecho) const;
    bool esperaVer(const QString& trecho, int ms = 5000) const;

    // A tap (press and release) at the item's centre, or at a point inside it.
    bool toca(const QString& rotulo);
    bool toca(QQuickItem* item);
    void tocaEm(QPointF ponto);
    void tocaDuplo(QQuickItem* item);
    // Taps the field, clears what it holds and types `texto` as key presses.
    bool digita(const QString& rotulo, const QString& texto);
    void teclas(const QString& texto);
    void tecla(int qtKey);
    // A drag from one window point to another, in small moves.
    void arrasta(QPointF de, QPointF ate);
    // A swipe across the item: horizontal, to the left (negative) or right (positive).
    void passaDedo(QQuickItem* item, int sentido);

    // Saves the window as a PNG in `pasta`; false when it could not.
    bool foto(const QString& pasta, const QString& nome) const;
    // Lets pending events, bindings and animations run.
    static void aguarda(int ms = 60);

private:
    QQuickItem* procura(const QString& rotulo, bool naTela) const;
    QPointF centro(QQuickItem* item) const;
    void pressiona(QPointF p);
    void move(QPointF p);
    void solta(QPointF p);

    QQuickWindow* m_janela;
    Ponteiro m_ponteiro;
    QPointingDevice* m_tela;
};
