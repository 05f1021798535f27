#pragma once
// A filter condition that travels from a screen to a controller: an SQL fragment written by the
// program plus the values bound to its "?" marks. Conditions join with AND; the empty condition
// is "(1=1)". Nothing a user typed is ever part of the fragment.
#include <QString>
#include <QStringList>
#include <QVariantList>

struct Filtro {
    QString sql;
    QVariantList valores;

    Filtro() = default;
    Filtro(QString fragmento, QVariantList v = {}) : sql(std::move(fragmento)), valores(std::move(v)) {}

    bool vazio() const { return sql.trimmed().isEmpty(); }

    // "(1=1)" when empty, so it can always stand after AND.
    QString texto() const { return vazio() ? QStringLiteral("(1=1)") : QStringLiteral("(") + sql + QLatin1Char(')'); }

    Filtro& e(const Filtro& outro) {
        if (outro.vazio())
            return *this;
        sql = vazio() ? outro.sql : texto() + QStringLiteral(" AND ") + outro.texto();
        valores += outro.valores;
        return *this;
    }

    static Filtro junta(const QList<Filtro>& partes) {
        Filtro f;
        for (const Filtro& p : partes)
            f.e(p);
        return f;
    }

    // Escapes LIKE wildcards of typed text; use with "LIKE ? ESCAPE '\'".
    static QString escapaLike(const QString& texto) {
        QString r;
        r.reserve(texto.size());
        for (QChar c : texto) {
            if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
                r.append(QLatin1Char('\\'));
            r.append(c);
        }
        return r;
    }

    // "EXPR LIKE ? ESCAPE '\'" bound to texto%.
    static Filtro comecaCom(const QString& expr, const QString& texto) {
        return Filtro(expr + QStringLiteral(" LIKE ? ESCAPE '\\'"), {escapaLike(texto) + QLatin1Char('%')});
    }

    // "COLUNA LIKE ? ESCAPE '\'" bound to %texto%.
    static Filtro contem(const QString& coluna, const QString& texto) {
        return Filtro(coluna + QStringLiteral(" LIKE ? ESCAPE '\\'"),
                      {QStringLiteral("%") + escapaLike(texto) + QStringLiteral("%")});
    }
};
