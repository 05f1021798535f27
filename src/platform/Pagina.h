#pragma once
// What the screen stack and the pop-up host hold: a page built from the data object it was
// opened with, with its two hooks. The screens build on it (views/Tela) with what they need
// of the application.
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class Pagina : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariant dados READ dados CONSTANT)
public:
    explicit Pagina(const QVariant& dados, QObject* parent = nullptr) : QObject(parent), m_dados(dados) {}

    // The page's initialisation (lists load, fields start over), run once per build.
    virtual void inicializa() {}
    // The page became the visible one; runs after inicializa.
    virtual void mostra() {}

    QVariant dados() const { return m_dados; }

private:
    QVariant m_dados;
};
