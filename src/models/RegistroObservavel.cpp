/*
 * Keeps one gadget record in a QVariant, reads and writes its fields by property name, and signals
 * what changed. Both setRegistro and define store the new state first, then emit campoAlterado per
 * changed field, derived ones included, and registroChanged once at the end. A slot that calls
 * valor() therefore reads the new state.
 */
#include "models/RegistroObservavel.h"

#include <QMetaProperty>
#include <QStringList>

namespace {
// Null for an invalid variant and for a type without a meta-object, such as int; the callers treat
// both as having no record.
const QMetaObject* meta(const QVariant& v) { return v.isValid() ? v.metaType().metaObject() : nullptr; }

// QString's == takes null and "" as equal, hence the extra isNull test.
bool iguais(const QVariant& a, const QVariant& b) {
    // A null text and an empty one are different states of a column (NULL versus '').
    if (a.metaType().id() == QMetaType::QString && b.metaType().id() == QMetaType::QString)
        return a.toString().isNull() == b.toString().isNull() && a.toString() == b.toString();
    return a == b;
}
} // namespace

void RegistroObservavel::setRegistro(const QVariant& r) {
    const QMetaObject* mo = meta(r);
    QStringList mudados;
    // Fields can be compared only between records of the same type; otherwise the list stays empty
    // and registroChanged goes out alone.
    if (mo && meta(m_registro) == mo) {
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            if (!iguais(p.readOnGadget(m_registro.constData()), p.readOnGadget(r.constData())))
                mudados << QString::fromLatin1(p.name());
        }
        if (mudados.isEmpty())
            return;
    }
    m_registro = r;
    for (const QString& c : mudados)
        emit campoAlterado(c);
    emit registroChanged();
}

QVariant RegistroObservavel::valor(const QString& campo) const {
    const QMetaObject* mo = meta(m_registro);
    if (!mo)
        return {};
    const int i = mo->indexOfProperty(campo.toLatin1().constData());
    return i < 0 ? QVariant() : mo->property(i).readOnGadget(m_registro.constData());
}

bool RegistroObservavel::define(const QString& campo, const QVariant& valor) {
    const QMetaObject* mo = meta(m_registro);
    if (!mo)
        return false;
    const int i = mo->indexOfProperty(campo.toLatin1().constData());
    if (i < 0)
        return false;
    const QMetaProperty p = mo->property(i);
    if (!p.isWritable())
        return false;
    // Derived fields (a date view) write other fields too, so compare the whole record.
    const QVariant antes = m_registro;
    QVariant v = valor;
    if (v.metaType() != p.metaType() && !v.convert(p.metaType()))
        return false;
    // data() detaches m_registro from antes, so the copy keeps the old values for the comparison
    // below.
    if (!p.writeOnGadget(m_registro.data(), v))
        return false;
    QStringList mudados;
    for (int k = mo->propertyOffset(); k < mo->propertyCount(); ++k) {
        const QMetaProperty q = mo->property(k);
        if (!iguais(q.readOnGadget(antes.constData()), q.readOnGadget(m_registro.constData())))
            mudados << QString::fromLatin1(q.name());
    }
    // False also covers a write that left the record as it was, and no signal is sent then.
    if (mudados.isEmpty())
        return false;
    for (const QString& c : mudados)
        emit campoAlterado(c);
    emit registroChanged();
    return true;
}
