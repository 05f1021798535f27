#pragma once
// The screen stack. Keeps (screen name, data object) pairs and builds the top screen afresh
// every time it becomes the top, so a covered screen is never kept: when the one above is
// popped, it is rebuilt from the data it was first pushed with and initialises again.
// Screens are registered by name with their page and a factory (views/Telas.cpp).
#include "platform/Pagina.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>

class Container;
class Popups;
class QQmlEngine;
class QJSEngine;

class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject* tela READ tela NOTIFY telaChanged)
    Q_PROPERTY(QUrl pagina READ pagina NOTIFY telaChanged)
    Q_PROPERTY(QString nome READ nome NOTIFY telaChanged)
    Q_PROPERTY(int profundidade READ profundidade NOTIFY telaChanged)
public:
    using Fabrica = std::function<Pagina*(Navigator&, const QVariant&)>;
    struct Registro {
        QUrl pagina;
        Fabrica fabrica;
    };

    Navigator(Container& container, Popups& popups, QObject* parent = nullptr);
    ~Navigator() override;

    static Navigator* instancia();
    static Navigator* create(QQmlEngine*, QJSEngine*);

    template <class T> static void registra(const QString& nome) {
        registraFabrica(nome, [](Navigator& n, const QVariant& d) -> Pagina* { return new T(n, d); });
    }
    static void registraFabrica(const QString& nome, Fabrica f);
    static QUrl paginaDe(const QString& nome);
    static QStringList registradas();
    // Builds a screen object without putting it on the stack (pop-ups, tests).
    Pagina* constroi(const QString& nome, const QVariant& dados = {});

    Q_INVOKABLE void push(const QString& nome, const QVariant& dados = {});
    Q_INVOKABLE void pop();
    // Empties the stack and pushes one screen (start-up).
    void inicia(const QString& nome, const QVariant& dados = {});

    QObject* tela() const { return m_tela; }
    Pagina* telaAtual() const { return m_tela; }
    template <class T> T* atual() const { return qobject_cast<T*>(m_tela.data()); }
    QUrl pagina() const;
    QString nome() const;
    int profundidade() const { return int(m_pilha.size()); }
    QStringList pilha() const;

    Container& container() const { return m_container; }
    Popups& popups() const { return m_popups; }

signals:
    void telaChanged();

private:
    struct Entrada {
        QString nome;
        QVariant dados;
    };
    void reconstroi();
    static QHash<QString, Registro>& registro();

    Container& m_container;
    Popups& m_popups;
    QList<Entrada> m_pilha;
    QPointer<Pagina> m_tela;
    quint64 m_geracao = 0;
};
