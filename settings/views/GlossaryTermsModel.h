#pragma once

#include "core/GlossaryTerm.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

namespace quenza {

class GlossaryStore;

// The store's pairs as a table of four cells a row: the Chinese term, the arrow between the
// terms, the Japanese term and the delete cell. It follows each change of the list with the
// rows that really changed, so an open editor and the current cell outlive a keystroke; an edit
// goes straight to the store, which saves it.
class GlossaryTermsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { zhColumn, arrowColumn, jaColumn, removeColumn };
    static constexpr int kColumnCount = 4;
    // A text field's placeholder.
    static constexpr int kPlaceholderRole = Qt::UserRole;

    // The texts the cells show besides the terms: the fields' placeholders (also their names)
    // and the delete cell's name and tooltip.
    struct Labels {
        QString zh;
        QString ja;
        QString remove;
    };

    GlossaryTermsModel(GlossaryStore& store, Labels labels, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The delete action of a row: every pair with that row's id goes.
    void removeTerm(int row);

private:
    void followTerms();

    GlossaryStore& m_store;
    Labels m_labels;
    // The list as the views last heard of it.
    QList<GlossaryTerm> m_terms;
};

} // namespace quenza
