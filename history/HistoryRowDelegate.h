#pragma once

#include "history/HistoryEntry.h"

#include <QStyledItemDelegate>

#include <functional>

namespace quenza {

// Draws one history row: the language pair, the date in the user's locale and a copy button on
// the first line, then up to two lines of the source text and up to three of the translation.
// Rows are drawn, not built from widgets, so a list of thousands stays quick.
class HistoryRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit HistoryRowDelegate(QObject* parent = nullptr);

    // Called with the row's entry when its copy button is clicked.
    std::function<void(const HistoryEntry&)> onCopy;

    // "English → 中文": unknown raw texts read as auto-detect and Chinese.
    static QString languagePair(const HistoryEntry& entry);
    static QString dateText(const QDateTime& date);
    // Where the copy button of a row drawn in `rowRect` sits.
    static QRect copyButtonRect(const QRect& rowRect);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

} // namespace quenza
