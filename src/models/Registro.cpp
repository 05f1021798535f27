#include "models/Registro.h"

#include <QLocale>

std::vector<Registro::Coluna> Registro::colunas(const QMetaObject& mo, const QSqlRecord& r) {
    std::vector<Coluna> cols;
    for (int i = 0; i < r.count(); ++i) {
        const int p = mo.indexOfProperty(r.fieldName(i).toUtf8().constData());
        if (p < 0)
            continue;
        QMetaProperty mp = mo.property(p);
        if (mp.isWritable())
            cols.push_back({i, mp});
    }
    return cols;
}

void Registro::atribui(void* gadget, const QMetaProperty& p, const QVariant& valor) {
    if (valor.isNull())
        return;
    QVariant v = valor;
    const QMetaType alvo = p.metaType();
    if (alvo.id() == QMetaType::QString) {
        // A real read into a text field is written out in full (100000, not 1e+05), with the
        // fewest digits that give the same number back.
        if (valor.metaType().id() == QMetaType::Double)
            v = QVariant(QString::number(valor.toDouble(), 'f', QLocale::FloatingPointShortest));
        else
            v = QVariant(valor.toString());
        // A member write skips a value equal to the current one, and '' equals the null default:
        // step through another text so a stored '' stays '' (and is bound back as '', not NULL).
        if (v.toString().isEmpty())
            p.writeOnGadget(gadget, QVariant(QStringLiteral(" ")));
    } else if (v.metaType() != alvo) {
        if (!v.convert(alvo))
            return;
    }
    p.writeOnGadget(gadget, v);
}
