#pragma once
// The dependency container: one shared instance of each controller class, built once,
// with OnPostConstruct called right after each construction. Screens get controllers by type.
#include "controllers/BaseController.h"

#include <QHash>
#include <QObject>
#include <memory>
#include <vector>

class Container : public QObject {
    Q_OBJECT
public:
    explicit Container(QObject* parent = nullptr);
    ~Container() override;

    template <class T> T* get() const {
        return static_cast<T*>(m_instancias.value(&T::staticMetaObject, nullptr));
    }

private:
    template <class T> void registra() {
        auto* c = new T(this);
        m_instancias.insert(&T::staticMetaObject, c);
        c->OnPostConstruct();
    }
    QHash<const QMetaObject*, BaseController*> m_instancias;
};
