#include "settings/views/GlossaryTermsView.h"

#include "settings/views/GlossaryTermDelegate.h"
#include "settings/views/GlossaryTermsModel.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

namespace quenza {

GlossaryTermsView::GlossaryTermsView(GlossaryTermsModel& model, QWidget* parent)
    : QTableView(parent), m_model(model), m_delegate(new GlossaryTermDelegate(this))
{
    setItemDelegate(m_delegate);
    setModel(&model);
    setFrameShape(QFrame::NoFrame);
    // The section's box shows through, as it did behind the fields.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_Hover);
    setShowGrid(false);
    setWordWrap(false);
    // Nothing is shown selected: the fields and the trash button show where the keyboard is.
    setSelectionMode(NoSelection);
    // A term's field opens where the keyboard goes (see currentChanged), not wherever the current
    // cell moves while the keyboard is elsewhere.
    setEditTriggers(SelectedClicked | DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerPixel);
    setFocusPolicy(Qt::StrongFocus);

    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(rowPitch());

    QHeaderView* columns = horizontalHeader();
    columns->hide();
    columns->setMinimumSectionSize(1);
    for (const int column : {GlossaryTermsModel::arrowColumn, GlossaryTermsModel::removeColumn}) {
        columns->setSectionResizeMode(column, QHeaderView::Fixed);
        columns->resizeSection(column, m_delegate->columnWidth(column));
    }
    for (const int column : {GlossaryTermsModel::zhColumn, GlossaryTermsModel::jaColumn})
        columns->setSectionResizeMode(column, QHeaderView::Stretch);

    connect(&model, &QAbstractItemModel::rowsInserted, this, &GlossaryTermsView::followRowCount);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &GlossaryTermsView::followRowCount);
    connect(&model, &QAbstractItemModel::modelReset, this, &GlossaryTermsView::followRowCount);
    followRowCount();
}

int GlossaryTermsView::rowPitch() const
{
    return m_delegate->controlHeight() + GlossaryTermDelegate::kSpacing;
}

void GlossaryTermsView::followRowCount()
{
    // The last row has no gap below it, as the last of a stack of fields: a table that shows all
    // its rows then has nothing to scroll, and the wheel goes on to the page.
    const int count = m_model.rowCount();
    if (m_lastRow.isValid() && m_lastRow.row() != count - 1)
        verticalHeader()->resizeSection(m_lastRow.row(), rowPitch());
    m_lastRow = count > 0 ? QPersistentModelIndex(m_model.index(count - 1, 0)) : QPersistentModelIndex();
    if (count > 0)
        verticalHeader()->resizeSection(count - 1, m_delegate->controlHeight());
    const int inSight = std::min(count, kMostRowsInSight);
    setFixedHeight(inSight > 0 ? inSight * rowPitch() - GlossaryTermDelegate::kSpacing : 0);
}

QModelIndex GlossaryTermsView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (action != MoveNext && action != MovePrevious)
        return QTableView::moveCursor(action, modifiers);
    // Reading order over the cells that take the keyboard; past either end there is none, so
    // Tab goes on to the next control instead of coming round again.
    const int columns = GlossaryTermsModel::kColumnCount;
    const int cells = m_model.rowCount() * columns;
    const int step = action == MoveNext ? 1 : -1;
    const QModelIndex current = currentIndex();
    int cell = current.isValid() ? current.row() * columns + current.column() : (step > 0 ? -1 : cells);
    for (cell += step; cell >= 0 && cell < cells; cell += step) {
        const QModelIndex next = m_model.index(cell / columns, cell % columns);
        if (next.flags() & Qt::ItemIsEnabled)
            return next;
    }
    return {};
}

void GlossaryTermsView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (hasFocus() || isAncestorOf(QApplication::focusWidget()))
        openField(current);
}

void GlossaryTermsView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // The keyboard opens the field it comes to; a click opens the one under it, and a window
    // coming back to the front opens nothing of its own.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason)
        openField(currentIndex());
}

void GlossaryTermsView::openField(const QModelIndex& index)
{
    if (isVisible() && index.isValid() && (index.flags() & Qt::ItemIsEditable) && !indexWidget(index))
        edit(index);
}

void GlossaryTermsView::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    const bool presses =
        event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (presses && current.isValid() && current.column() == GlossaryTermsModel::removeColumn) {
        m_model.removeTerm(current.row());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void GlossaryTermsView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    m_pressedRemove = at.column() == GlossaryTermsModel::removeColumn && event->button() == Qt::LeftButton
                          ? QPersistentModelIndex(at)
                          : QPersistentModelIndex();
    QTableView::mousePressEvent(event);
    placeCursor(event->position().toPoint());
}

void GlossaryTermsView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    const QPersistentModelIndex pressed = std::exchange(m_pressedRemove, QPersistentModelIndex());
    if (event->button() == Qt::LeftButton && pressed.isValid() && indexAt(at) == pressed)
        m_model.removeTerm(pressed.row());
    else
        placeCursor(at);
}

void GlossaryTermsView::placeCursor(const QPoint& at)
{
    auto* field = qobject_cast<QLineEdit*>(indexWidget(indexAt(at)));
    if (!field || !field->geometry().contains(at))
        return;
    field->deselect();
    field->setCursorPosition(field->cursorPositionAt(field->mapFrom(viewport(), at)));
}

} // namespace quenza
