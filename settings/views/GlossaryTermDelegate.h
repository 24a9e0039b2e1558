#pragma once

#include "ui/HoverButton.h"

#include <QLineEdit>
#include <QStyledItemDelegate>

namespace quenza {

// Draws a glossary row's cells as the controls they stand for, so that only the cell being
// edited is a real widget: rounded text fields showing their term (or placeholder), the arrow
// between them and the red trash button, highlighted under the pointer or with the keyboard on
// it. The fields and the button are drawn by a field and a button of their own kind, so a cell
// looks exactly like its editor. An editor saves at every keystroke.
class GlossaryTermDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GlossaryTermDelegate(QObject* parent = nullptr);

    // The gap between the controls of a row and between rows.
    static constexpr int kSpacing = 6;
    static constexpr QSize kArrowSize{12, 12};

    // The height of a row's controls; a row is this and the gap below it.
    int controlHeight() const;
    // The width a column's cells need: the arrow and the trash button with the gaps before them;
    // for a term, a field's own width (the table stretches those).
    int columnWidth(int column) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    // The controls' band of a cell: its upper part, the gap to the next row below it.
    QRect controlRect(const QRect& cell) const;

    // Never shown; they render the cells that are not being edited.
    mutable QLineEdit m_fieldStamp;
    mutable HoverButton m_removeStamp;
};

} // namespace quenza
