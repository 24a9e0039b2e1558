#pragma once

#include "history/HistoryEntry.h"

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

namespace quenza {

// Draws one history row: the language pair, the date in the user's locale and a copy button on
// the first line, then up to two lines of the source text and up to three of the translation.
// Rows are drawn, not built from widgets, so a list of thousands stays quick.
class HistoryRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit HistoryRowDelegate(QObject* parent = nullptr);

    // The row whose copy button shows the check mark of a copy just made; none: no row.
    void setCopiedRow(const QModelIndex& row) { m_copiedRow = row; }

    // "English → 中文": unknown raw texts read as auto-detect and Chinese.
    static QString languagePair(const HistoryEntry& entry);
    static QString dateText(const QDateTime& date);
    // Where the copy button of a row drawn in `rowRect` sits.
    static QRect copyButtonRect(const QRect& rowRect);
    // Where the translation of `entry` is drawn in a row drawn in `rowRect`.
    static QRect translationRect(const QRect& rowRect, const HistoryEntry& entry);

    // The translation's selectable text, laid over the row the pointer is on (HistoryView opens it).
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QPersistentModelIndex m_copiedRow;
};

} // namespace quenza
