#pragma once

#include <QPersistentModelIndex>
#include <QTableView>

namespace quenza {

class GlossaryTermDelegate;
class GlossaryTermsModel;

// The glossary's pairs, one row each, edited in place: a click or Tab into a term opens its
// field, a click, Space or Enter on the trash cell deletes the row's pair. Tab walks the terms
// and trash cells in reading order and leaves the table after the last one. The view grows with
// its rows up to a few, then scrolls, so a long glossary costs only the rows in sight.
class GlossaryTermsView : public QTableView {
    Q_OBJECT
public:
    explicit GlossaryTermsView(GlossaryTermsModel& model, QWidget* parent = nullptr);

    static constexpr int kMostRowsInSight = 8;

    // The height of one row with the gap below it.
    int rowPitch() const;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void followRowCount();
    void openField(const QModelIndex& index);
    // A field opened by a click gets its cursor where the click was, not its text selected.
    void placeCursor(const QPoint& at);

    GlossaryTermsModel& m_model;
    GlossaryTermDelegate* m_delegate;
    QPersistentModelIndex m_pressedRemove;
    // The row drawn without the gap below it.
    QPersistentModelIndex m_lastRow;
};

} // namespace quenza
