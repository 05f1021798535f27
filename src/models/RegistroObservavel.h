#pragma once
// Holds one record (any Q_GADGET value such as Pedido) and tells observers about every field
// that changes, for the records the system wants observable while a screen edits them.
// It only relays changes; it never reads or writes the database.
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class RegistroObservavel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariant registro READ registro WRITE setRegistro NOTIFY registroChanged)

public:
    explicit RegistroObservavel(QObject* parent = nullptr) : QObject(parent) {}

    QVariant registro() const { return m_registro; }
    template <class T> T como() const { return m_registro.value<T>(); }

    // Replaces the whole record; every field whose value differs is announced.
    void setRegistro(const QVariant& r);
    template <class T> void define(const T& r) { setRegistro(QVariant::fromValue(r)); }

    // One field by its name; false when the record has no such writable field or it is unchanged.
    Q_INVOKABLE QVariant valor(const QString& campo) const;
    Q_INVOKABLE bool define(const QString& campo, const QVariant& valor);

signals:
    void campoAlterado(const QString& campo);
    void registroChanged();

private:
    QVariant m_registro;
};
