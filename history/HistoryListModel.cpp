#include "history/HistoryListModel.h"

#include "history/HistoryStore.h"

namespace quenza {

HistoryListModel::HistoryListModel(HistoryStore& store, QObject* parent)
    : QAbstractListModel(parent), m_store(store), m_entries(store.entries())
{
    connect(&store, &HistoryStore::entriesChanged, this, &HistoryListModel::refresh);
}

void HistoryListModel::refresh()
{
    if (m_entries == m_store.entries())
        return;
    beginResetModel();
    m_entries = m_store.entries();
    endResetModel();
}

int HistoryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant HistoryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const HistoryEntry& entry = m_entries.at(index.row());
    switch (role) {
    case EntryRole:
        return QVariant::fromValue(entry);
    case Qt::DisplayRole:
        return entry.translation;
    case Qt::ToolTipRole:
        return {};
    default:
        return {};
    }
}

HistoryEntry HistoryListModel::entry(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row) : HistoryEntry{};
}

} // namespace quenza
