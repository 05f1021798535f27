/*
 * Serves rows to a view: define() resets the model with a new list, while acrescenta() announces
 * only the added rows.
 */
#include "views/componentes/ListaIncremental.h"

void ListaIncremental::define(const QVariantList& linhas, bool haMais) {
    beginResetModel();
    m_linhas = linhas;
    m_haMais = haMais;
    endResetModel();
}

void ListaIncremental::acrescenta(const QVariantList& linhas, bool haMais) {
    // Set before the early return, so an empty last page still ends the paging.
    m_haMais = haMais;
    if (linhas.isEmpty())
        return;
    // The last index is inclusive: 20 rows after 50 are 50 to 69.
    beginInsertRows(QModelIndex(), int(m_linhas.size()), int(m_linhas.size() + linhas.size() - 1));
    m_linhas += linhas;
    endInsertRows();
}

int ListaIncremental::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : int(m_linhas.size());
}

QVariant ListaIncremental::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.row() >= m_linhas.size() || papel != Qt::UserRole)
        return {};
    return m_linhas.at(indice.row());
}

// One role only, so that delegates read the whole row as modelData, as with a plain list.
QHash<int, QByteArray> ListaIncremental::roleNames() const {
    return {{Qt::UserRole, "linha"}};
}
