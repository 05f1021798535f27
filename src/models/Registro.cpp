#include "models/Registro.h"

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
        // Reals come back from the engine as doubles; texts of the records keep the engine's own text.
        v = QVariant(valor.toString());
    } else if (v.metaType() != alvo) {
        if (!v.convert(alvo))
            return;
    }
    p.writeOnGadget(gadget, v);
}
