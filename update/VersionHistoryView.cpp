#include "update/VersionHistoryView.h"

#include "core/NetworkErrorText.h"
#include "ui/DividerLine.h"
#include "ui/EmptyStateView.h"
#include "ui/PanelSpinner.h"
#include "ui/PanelStyle.h"
#include "update/AppcastParser.h"
#include "update/FeedReply.h"
#include "update/ReleaseNotesWebView.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTextBoundaryFinder>

namespace quenza {

namespace {

constexpr int kListWidth = 160;
constexpr int kIdRole = Qt::UserRole + 1;
constexpr int kDateRole = Qt::UserRole + 2;

// A version row: the version in 13-point medium, the date's first 16 characters below it.
class VersionRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool hasDate = !index.data(kDateRole).toString().isEmpty();
        const int height =
            QFontMetrics(versionFont()).height() +
            (hasDate ? 2 + QFontMetrics(PanelStyle::font(PanelStyle::TextStyle::caption2)).height() : 0);
        return QSize(option.rect.width(), height + 12);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);
        const bool selected = option.state & QStyle::State_Selected;
        const QColor text = selected ? option.palette.color(QPalette::HighlightedText)
                                     : option.palette.color(QPalette::WindowText);
        QColor secondary = text;
        secondary.setAlphaF(0.65f);
        const QRect area = option.rect.adjusted(10, 6, -8, -6);
        painter->save();
        painter->setFont(versionFont());
        painter->setPen(text);
        const QFontMetrics metrics(versionFont());
        painter->drawText(
            QRect(area.left(), area.top(), area.width(), metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
            metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, area.width()));
        const QString date = index.data(kDateRole).toString();
        if (!date.isEmpty()) {
            const QFont caption = PanelStyle::font(PanelStyle::TextStyle::caption2);
            painter->setFont(caption);
            painter->setPen(secondary);
            painter->drawText(QRect(area.left(), area.top() + metrics.height() + 2, area.width(),
                                    QFontMetrics(caption).height()),
                              Qt::AlignLeft | Qt::AlignVCenter, date);
        }
        painter->restore();
    }

private:
    static QFont versionFont() { return PanelStyle::systemFont(13, QFont::Medium); }
};

} // namespace

VersionHistoryView::VersionHistoryView(QNetworkAccessManager& network, QUrl feedUrl, QWidget* parent)
    : QWidget(parent), m_network(network), m_feedUrl(std::move(feedUrl)), m_list(new QListWidget(this)),
      m_detail(new QStackedWidget(this)), m_notes(new ReleaseNotesWebView(network, this)),
      m_spinnerPane(new QWidget(this)), m_spinner(new PanelSpinner(m_spinnerPane)),
      m_errorView(new EmptyStateView(PanelSymbol::wifiExclamation, this)), m_placeholder(new QLabel(this))
{
    setMinimumSize(560, 420);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_list->setFixedWidth(kListWidth);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setItemDelegate(new VersionRowDelegate(m_list));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_list);

    layout->addWidget(new DividerLine(Qt::Vertical, this));

    auto* spinnerLayout = new QGridLayout(m_spinnerPane);
    spinnerLayout->addWidget(m_spinner, 0, 0, Qt::AlignCenter);
    //: version history error title
    m_errorView->setTitle(tr("无法加载版本历史"));
    //: version history placeholder
    m_placeholder->setText(tr("选择左侧版本查看更新说明"));
    m_placeholder->setAlignment(Qt::AlignCenter);
    m_placeholder->setWordWrap(true);
    PanelStyle::setTextColor(*m_placeholder, PanelStyle::secondary);
    m_detail->addWidget(m_notes);
    m_detail->addWidget(m_spinnerPane);
    m_detail->addWidget(m_errorView);
    m_detail->addWidget(m_placeholder);
    layout->addWidget(m_detail, 1);

    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < m_entries.size())
            setSelectedID(m_entries.at(row).id);
    });
    updateDetail();
}

VersionHistoryView::~VersionHistoryView() = default;

void VersionHistoryView::setSelectedID(std::optional<QUuid> id)
{
    if (id == m_selectedID)
        return;
    m_selectedID = id;
    for (int row = 0; row < m_list->count(); ++row) {
        if (id && m_list->item(row)->data(kIdRole).toUuid() == *id && m_list->currentRow() != row)
            m_list->setCurrentRow(row);
    }
    updateDetail();
}

std::optional<AppcastEntry> VersionHistoryView::selected() const
{
    if (!m_selectedID)
        return std::nullopt;
    for (const AppcastEntry& entry : m_entries) {
        if (entry.id == *m_selectedID)
            return entry;
    }
    return std::nullopt;
}

VersionHistoryView::Detail VersionHistoryView::detail() const
{
    // Only web pages are shown: a feed's file: or other link gets the placeholder, never a read.
    if (const std::optional<AppcastEntry> entry = selected();
        entry && entry->notesURL && ReleaseNotesWebView::isWebPage(*entry->notesURL))
        return Detail::notes;
    if (m_loading)
        return Detail::loading;
    if (m_error)
        return Detail::error;
    return Detail::placeholder;
}

QString VersionHistoryView::shownDate(const QString& date)
{
    constexpr int kCharacters = 16;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, date);
    int count = 0;
    while (count < kCharacters && characters.toNextBoundary() >= 0)
        ++count;
    return count < kCharacters ? date : date.left(characters.position());
}

void VersionHistoryView::load()
{
    m_loading = true;
    updateDetail();
    m_reply.start(m_network.get(FeedReply::request(m_feedUrl)),
                  [this](QNetworkReply& reply) { onFeedFinished(reply); });
}

void VersionHistoryView::onFeedFinished(QNetworkReply& reply)
{
    if (FeedReply::failedToArrive(reply)) {
        m_error = NetworkErrorText::describe(reply.error(), reply.errorString());
    } else {
        // Whatever body arrived is read, an error page too; an earlier failure no longer applies.
        AppcastParser parser;
        parser.parse(reply.readAll());
        m_entries = parser.entries();
        m_selectedID = m_entries.isEmpty() ? std::nullopt : std::optional<QUuid>(m_entries.first().id);
        m_error.reset();
        fillList();
    }
    m_loading = false;
    updateDetail();
    emit loaded();
}

void VersionHistoryView::fillList()
{
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (const AppcastEntry& entry : m_entries) {
        auto* item = new QListWidgetItem(entry.version, m_list);
        item->setData(kIdRole, entry.id);
        item->setData(kDateRole, shownDate(entry.date));
        item->setToolTip(entry.date);
    }
    if (!m_entries.isEmpty())
        m_list->setCurrentRow(0);
}

void VersionHistoryView::updateDetail()
{
    switch (detail()) {
    case Detail::notes:
        m_notes->setUrl(*selected()->notesURL);
        m_detail->setCurrentWidget(m_notes);
        break;
    case Detail::loading:
        m_detail->setCurrentWidget(m_spinnerPane);
        break;
    case Detail::error:
        m_errorView->setDescription(*m_error);
        m_detail->setCurrentWidget(m_errorView);
        break;
    case Detail::placeholder:
        m_detail->setCurrentWidget(m_placeholder);
        break;
    }
}

void VersionHistoryView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A restore by the window manager (after a minimise or a workspace switch) is not a new visit.
    if (!event->spontaneous())
        load();
}

void VersionHistoryView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The download is given up when the view disappears before it ends, not when it is minimised.
    if (!event->spontaneous() && m_reply.isRunning()) {
        m_reply.abort();
        m_loading = false;
        updateDetail();
    }
}

} // namespace quenza
