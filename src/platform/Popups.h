#pragma once
// The host of the modal pop-ups: alerts (MyAlert), confirmations (MyConfirmation) and pop-up
// screens (the password change, the synchronisation). Pop-ups stack: the newest lies on top and
// the screen below takes no input. QML shows the list; tests read it and press its buttons.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

class Pagina;
class QQmlEngine;
class QJSEngine;

class Popups : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList itens READ itens NOTIFY itensChanged)
    Q_PROPERTY(int quantidade READ quantidade NOTIFY itensChanged)
public:
    enum class Tipo { Alerta, Confirmacao, Tela };
    struct Item {
        int id = 0;
        Tipo tipo = Tipo::Alerta;
        QString titulo;
        QString mensagem;
        std::function<void()> fOk;
        std::function<void()> fNo;
        QPointer<Pagina> tela;
        QUrl pagina;
    };

    // Deliberately not default-constructible: QML would then build a singleton of its own
    // instead of asking create() for this one, and no pop-up would ever show.
    explicit Popups(QObject* parent);
    ~Popups() override;
    static Popups* instancia();
    static Popups* create(QQmlEngine*, QJSEngine*);

    // MyAlert: with quebra set, a line feed goes before every unit at a position that is a
    // multiple of 40, counting from 0.
    void alerta(const QString& mensagem, const QString& titulo, bool quebra = true);
    static QString quebraLinhas(const QString& mensagem);
    // MyConfirmation: OK calls fOk then closes; Cancel calls fNo (if any) then closes.
    void confirmacao(const QString& mensagem, const QString& titulo, std::function<void()> fOk,
                     std::function<void()> fNo = {});
    // A pop-up screen registered with the Navigator; the pop-up owns it until it closes.
    Pagina* abreTela(const QString& nome, const QVariant& dados = {});
    void fechaTela(Pagina* tela);

    // The buttons, by pop-up id (QML) ...
    Q_INVOKABLE void ok(int id);
    Q_INVOKABLE void cancela(int id);
    Q_INVOKABLE void fecha(int id); // the close box: calls nothing

    // ... and for tests, on the top pop-up.
    int quantidade() const { return int(m_itens.size()); }
    const Item* topo() const { return m_itens.isEmpty() ? nullptr : &m_itens.last(); }
    const QList<Item>& lista() const { return m_itens; }
    void okTopo();
    void cancelaTopo();
    void fechaTopo();
    void fechaTodos();
    // Every alert and confirmation text shown since the start (or the last limpaHistorico).
    const QStringList& historico() const { return m_historico; }
    void limpaHistorico() { m_historico.clear(); }

    QVariantList itens() const;

signals:
    void itensChanged();

private:
    int indice(int id) const;
    void remove(int id);

    QList<Item> m_itens;
    QStringList m_historico;
    int m_proximoId = 1;
};

// The two pop-ups under the system's own names.
namespace MyAlert {
inline void show(const QString& mensagem, const QString& titulo, QObject* = nullptr, bool quebra = true) {
    if (Popups* p = Popups::instancia())
        p->alerta(mensagem, titulo, quebra);
}
} // namespace MyAlert

namespace MyConfirmation {
inline void show(const QString& mensagem, const QString& titulo, QObject*, std::function<void()> fOk,
                 std::function<void()> fNo = {}) {
    if (Popups* p = Popups::instancia())
        p->confirmacao(mensagem, titulo, std::move(fOk), std::move(fNo));
}
} // namespace MyConfirmation
