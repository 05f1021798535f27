#pragma once
// A list for a view that grows as the person scrolls: rows come one page at a time and the screen
// appends the next page when the view reaches its end (Qt Quick's views ask a model's fetchMore
// only after a reset, not on scrolling). Appending keeps the view where it is; a new list starts
// it from the top. Each row is a record, reached in the delegate as modelData.
#include <QAbstractListModel>
#include <QVariantList>

class ListaIncremental : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ListaIncremental(QObject* parent = nullptr)
        : QAbstractListModel(parent) {}

    // haMais: whether a later page may hold rows.
    void define(const QVariantList& linhas, bool haMais);
    void acrescenta(const QVariantList& linhas, bool haMais);
    bool haMais() const { return m_haMais; }

    int rowCount(const QModelIndex& pai = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QVariantList m_linhas;
    bool m_haMais = false;
};
