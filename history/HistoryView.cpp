#include "history/HistoryView.h"

#include "history/HistoryListModel.h"
#include "history/HistoryRowDelegate.h"
#include "history/HistoryStore.h"
#include "system/Clipboard.h"
#include "ui/DividerLine.h"
#include "ui/EmptyStateView.h"
#include "ui/PanelIcon.h"
#include "ui/PanelStyle.h"

#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quenza {

namespace {

// A pause in typing this long runs the search; a quick typist's keys come closer together.
constexpr std::chrono::milliseconds kTypingPause{60};

// As long as the panel's copy button shows its check mark.
constexpr std::chrono::milliseconds kCopiedMarkDuration{800};

// Spaces (the full-width one of an input method too) and tabs only: a line break typed into the
// query stays part of it.
QString trimmedQuery(const QString& query)
{
    auto blank = [](QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; };
    qsizetype begin = 0;
    qsizetype end = query.size();
    while (begin < end && blank(query.at(begin)))
        ++begin;
    while (end > begin && blank(query.at(end - 1)))
        --end;
    return query.mid(begin, end - begin);
}

} // namespace

HistoryView::HistoryView(HistoryStore& store, Clipboard& clipboard, QWidget* parent)
    : QWidget(parent), m_store(store), m_clipboard(clipboard), m_searchIcon(new QLabel(this)),
      m_search(new QLineEdit(this)), m_count(new QLabel(this)), m_clear(new QPushButton(this)),
      m_stack(new QStackedWidget(this)), m_empty(new EmptyStateView(PanelSymbol::history, this)),
      m_noResults(new EmptyStateView(PanelSymbol::magnifyingGlass, this)), m_list(new QListView(this)),
      m_model(new HistoryListModel(store, this)), m_delegate(new HistoryRowDelegate(this))
{
    setMinimumSize(480, 380);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(10, 10, 10, 10);
    bar->setSpacing(8);
    bar->addWidget(m_searchIcon);
    //: placeholder of the history search field
    m_search->setPlaceholderText(tr("搜索原文或译文"));
    m_search->setFrame(false);
    m_search->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_search->setClearButtonEnabled(false);
    bar->addWidget(m_search, 1);
    m_count->setFont(PanelStyle::font(PanelStyle::TextStyle::caption));
    bar->addWidget(m_count);
    //: clears the whole history
    m_clear->setText(tr("清空"));
    bar->addWidget(m_clear);
    layout->addLayout(bar);

    layout->addWidget(new DividerLine(Qt::Horizontal, this));

    //: empty history title
    m_empty->setTitle(tr("暂无翻译历史"));
    //: empty history description
    m_empty->setDescription(tr("翻译会自动记录在本地。可在设置里关闭或清空。"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setResizeMode(QListView::Adjust);
    // Rows are measured in batches, so a search over thousands of rows shows its first rows at once.
    m_list->setLayoutMode(QListView::Batched);
    m_list->setBatchSize(60);
    m_list->setMouseTracking(true);
    m_list->viewport()->installEventFilter(this);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->viewport()->setAutoFillBackground(false);
    m_stack->addWidget(m_empty);
    m_stack->addWidget(m_noResults);
    m_stack->addWidget(m_list);
    layout->addWidget(m_stack, 1);

    m_copiedReset.setSingleShot(true);
    m_copiedReset.setInterval(kCopiedMarkDuration);
    connect(&m_copiedReset, &QTimer::timeout, this, [this] {
        m_delegate->setCopiedRow(QModelIndex());
        m_list->viewport()->update();
    });
    // The search runs once typing pauses, not at every key.
    m_typingPause.setSingleShot(true);
    m_typingPause.setInterval(kTypingPause);
    connect(&m_typingPause, &QTimer::timeout, this, [this] { applySearch(m_search->text()); });
    connect(m_search, &QLineEdit::textChanged, &m_typingPause, qOverload<>(&QTimer::start));
    connect(m_clear, &QPushButton::clicked, this, [this] { m_store.clear(); });
    connect(&m_store, &HistoryStore::entriesChanged, this, &HistoryView::updateContent);
    connect(&m_store, &HistoryStore::totalCountChanged, this, &HistoryView::updateContent);
    connect(m_list, &QListView::customContextMenuRequested, this, [this](const QPoint& position) {
        const QModelIndex index = m_list->indexAt(position);
        if (index.isValid())
            openContextMenu(index.row(), m_list->viewport()->mapToGlobal(position));
    });
    PanelIcon::setPixmap(*m_searchIcon, PanelSymbol::magnifyingGlass, PanelStyle::secondary, QSize(14, 14));
    PanelStyle::setTextColor(*m_count, PanelStyle::secondary);
    // A plain field: no box of its own inside the search bar.
    QPalette field = m_search->palette();
    field.setColor(QPalette::Base, Qt::transparent);
    m_search->setPalette(field);
    updateContent();
    m_ready = true;
}

HistoryView::~HistoryView()
{
    if (isVisible())
        m_store.setListShown(false);
}

HistoryView::Content HistoryView::content() const
{
    if (m_stack->currentWidget() == m_empty)
        return Content::empty;
    return m_stack->currentWidget() == m_noResults ? Content::noResults : Content::list;
}

void HistoryView::copyTranslation(const HistoryEntry& entry)
{
    m_clipboard.setText(entry.translation);
}

void HistoryView::copyFromButton(const QModelIndex& row)
{
    copyTranslation(m_model->entry(row.row()));
    m_delegate->setCopiedRow(row);
    m_list->viewport()->update();
    m_copiedReset.start();
}

void HistoryView::copySource(const HistoryEntry& entry)
{
    m_clipboard.setText(entry.sourceText);
}

void HistoryView::deleteEntry(const HistoryEntry& entry)
{
    m_store.deleteEntry(entry);
}

void HistoryView::openContextMenu(int row, const QPoint& globalPosition)
{
    const HistoryEntry entry = m_model->entry(row);
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    //: context menu of a history row
    menu->addAction(tr("复制译文"), this, [this, entry] { copyTranslation(entry); });
    //: context menu of a history row
    menu->addAction(tr("复制原文"), this, [this, entry] { copySource(entry); });
    menu->addSeparator();
    //: context menu of a history row
    QAction* remove = menu->addAction(tr("删除"), this, [this, entry] { deleteEntry(entry); });
    remove->setObjectName(QStringLiteral("delete"));
    menu->popup(globalPosition);
}

void HistoryView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_store.setListShown(true);
    m_model->refresh();
    updateContent();
}

void HistoryView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_store.setListShown(false);
}

bool HistoryView::eventFilter(QObject* watched, QEvent* event)
{
    // Handled here rather than by the delegate: the list hands no click to the delegate of a row
    // that has an open editor, and the row under the pointer always has one.
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint position = mouse->position().toPoint();
        const QModelIndex row = m_list->indexAt(position);
        if (mouse->button() == Qt::LeftButton && row.isValid() &&
            HistoryRowDelegate::copyButtonRect(m_list->visualRect(row)).contains(position)) {
            copyFromButton(row);
            return true;
        }
    }
    // The list repaints a row when the pointer enters it; the copy button's highlight also
    // follows the pointer within the row.
    if (watched == m_list->viewport() &&
        (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave)) {
        const QPoint position = m_list->viewport()->mapFromGlobal(QCursor::pos());
        const QRect row = m_list->visualRect(m_list->indexAt(position));
        if (row.isValid())
            m_list->viewport()->update(HistoryRowDelegate::copyButtonRect(row).adjusted(-2, -2, 2, 2));
        if (m_hoveredCopy.isValid())
            m_list->viewport()->update(m_hoveredCopy);
        m_hoveredCopy =
            row.isValid() ? HistoryRowDelegate::copyButtonRect(row).adjusted(-2, -2, 2, 2) : QRect();
        if (event->type() == QEvent::MouseMove)
            makeSelectable(m_list->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
    }
    return QWidget::eventFilter(watched, event);
}

void HistoryView::makeSelectable(const QModelIndex& row)
{
    if (!row.isValid() || (row == m_selectableRow && m_list->isPersistentEditorOpen(row)))
        return;
    // A reset of the list has closed the editor of the row it was on already.
    if (m_selectableRow.isValid())
        m_list->closePersistentEditor(m_selectableRow);
    m_selectableRow = row;
    m_list->openPersistentEditor(row);
}

bool HistoryView::isSearchPending() const
{
    return m_typingPause.isActive() || m_store.isSearching();
}

void HistoryView::applySearch(const QString& query)
{
    m_store.applySearchInBackground(trimmedQuery(query));
    updateContent();
}

void HistoryView::updateContent()
{
    // Hidden, it would make the store read its list after every record.
    if (m_ready && !isVisible())
        return;
    const qint64 total = m_store.totalCount();
    m_count->setText(QLocale().toString(total));
    m_clear->setEnabled(total > 0);
    if (total == 0) {
        m_stack->setCurrentWidget(m_empty);
    } else if (m_store.entries().isEmpty()) {
        //: title of the history's no-results state; %1 is the search text
        m_noResults->setTitle(tr("没有“%1”的结果").arg(m_search->text()));
        //: description of the history's no-results state
        m_noResults->setDescription(tr("请检查拼写或尝试新的搜索。"));
        m_stack->setCurrentWidget(m_noResults);
    } else {
        m_stack->setCurrentWidget(m_list);
    }
}

} // namespace quenza
