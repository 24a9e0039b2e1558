#pragma once

#include "history/HistoryEntry.h"

#include <QAbstractListModel>

namespace quenza {

class HistoryStore;

// The store's listed entries as a list model, one row per entry in the store's order. It resets
// whenever the store's list changes.
class HistoryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { EntryRole = Qt::UserRole + 1 };

    explicit HistoryListModel(HistoryStore& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    HistoryEntry entry(int row) const;
    // Takes the store's list again when it differs from the one shown.
    void refresh();

private:
    HistoryStore& m_store;
    QList<HistoryEntry> m_entries;
};

} // namespace quenza
