#pragma once

#include "history/HistoryEntry.h"

#include <QPersistentModelIndex>
#include <QRect>
#include <QTimer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;

namespace quenza {

class Clipboard;
class EmptyStateView;
class HistoryListModel;
class HistoryRowDelegate;
class HistoryStore;

// The history window's content: the search bar with the total count and the clear button, then
// the stored translations newest first, the empty state, or the no-results state for the query.
// While it is shown, the store keeps its list current (HistoryStore::setListShown).
class HistoryView : public QWidget {
    Q_OBJECT
public:
    HistoryView(HistoryStore& store, Clipboard& clipboard, QWidget* parent = nullptr);
    ~HistoryView() override;

    enum class Content { empty, noResults, list };
    Content content() const;

    QLineEdit* searchField() const { return m_search; }
    QLabel* countLabel() const { return m_count; }
    QPushButton* clearButton() const { return m_clear; }
    QListView* list() const { return m_list; }
    EmptyStateView* emptyState() const { return m_empty; }
    EmptyStateView* noResultsState() const { return m_noResults; }
    HistoryListModel* model() const { return m_model; }

    // The typed search has not been answered yet (typing goes on, or the query runs).
    bool isSearchPending() const;

    // The actions of a row's context menu.
    void copyTranslation(const HistoryEntry& entry);
    void copySource(const HistoryEntry& entry);
    void deleteEntry(const HistoryEntry& entry);
    // The context menu of the row at `row`, as it opens on a right click.
    void openContextMenu(int row, const QPoint& globalPosition);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The row's copy button: copies the translation and shows the check mark for a moment.
    void copyFromButton(const QModelIndex& row);
    void applySearch(const QString& query);
    void updateContent();
    // Lays the selectable translation over the row at `row` (none: over no row).
    void makeSelectable(const QModelIndex& row);

    HistoryStore& m_store;
    Clipboard& m_clipboard;
    QLabel* m_searchIcon;
    QLineEdit* m_search;
    QLabel* m_count;
    QPushButton* m_clear;
    QStackedWidget* m_stack;
    EmptyStateView* m_empty;
    EmptyStateView* m_noResults;
    QListView* m_list;
    HistoryListModel* m_model;
    HistoryRowDelegate* m_delegate;
    bool m_ready = false;
    QRect m_hoveredCopy;
    QPersistentModelIndex m_selectableRow;
    QTimer m_copiedReset;
    QTimer m_typingPause;
};

} // namespace quenza
