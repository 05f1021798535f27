#pragma once
// Fills a record (a Q_GADGET whose property names are column names or query aliases) from a
// query row by column name. Columns without a writable property of that name are ignored;
// a NULL column leaves the field at the record's default (a null text, NaN for Generico.VALOR),
// a stored '' gives an empty, not null, text.
#include <QList>
#include <QMetaProperty>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <vector>

namespace Registro {

struct Coluna {
    int indice;
    QMetaProperty propriedade;
};

std::vector<Coluna> colunas(const QMetaObject& mo, const QSqlRecord& r);
void atribui(void* gadget, const QMetaProperty& p, const QVariant& valor);

template <class T> QList<T> mapeia(QSqlQuery& q) {
    QList<T> linhas;
    std::vector<Coluna> cols;
    bool primeira = true;
    while (q.next()) {
        if (primeira) {
            cols = colunas(T::staticMetaObject, q.record());
            primeira = false;
        }
        T obj;
        for (const Coluna& c : cols)
            atribui(&obj, c.propriedade, q.value(c.indice));
        linhas.append(std::move(obj));
    }
    return linhas;
}

// The list-field rule of the controllers: no rows is null, not an empty list.
template <class T> std::optional<QList<T>> lista(QList<T> linhas) {
    if (linhas.isEmpty())
        return std::nullopt;
    return std::optional<QList<T>>(std::move(linhas));
}

// QML-facing view of a list field: each record as a variant holding the gadget.
template <class T> QVariantList paraQml(const std::optional<QList<T>>& l) {
    QVariantList v;
    if (l) {
        v.reserve(l->size());
        for (const T& r : *l)
            v.append(QVariant::fromValue(r));
    }
    return v;
}

} // namespace Registro
