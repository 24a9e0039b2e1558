#include "update/UpdateAvailableWindow.h"

#include "ui/PanelStyle.h"
#include "ui/WindowPresenter.h"
#include "update/ReleaseNotesWebView.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quenza {

namespace {

constexpr int kHeightWithNotes = 400;
constexpr int kMinimumHeightWithNotes = 300;

} // namespace

UpdateAvailableWindow::UpdateAvailableWindow(QNetworkAccessManager& network, QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_headline(new QLabel(this)), m_summary(new QLabel(this)), m_notesTitle(new QLabel(this)),
      m_notes(new ReleaseNotesWebView(network, this)), m_versionHistory(new QPushButton(this)),
      m_skip(new QPushButton(this)), m_later(new QPushButton(this)), m_download(new QPushButton(this))
{
    //: title of the window that offers a new version
    setWindowTitle(tr("软件更新"));
    resize(520, kHeightWithNotes);
    setMinimumSize(420, kMinimumHeightWithNotes);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(8);
    m_headline->setFont(PanelStyle::systemFont(15, QFont::Bold));
    //: headline of the window that offers a new version
    m_headline->setText(tr("有新版本可用"));
    m_summary->setWordWrap(true);
    m_summary->setFont(PanelStyle::font(PanelStyle::TextStyle::body));
    m_notesTitle->setFont(PanelStyle::systemFont(12, QFont::DemiBold));
    //: heading above the release notes of a new version
    m_notesTitle->setText(tr("更新说明"));
    m_notes->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(m_headline);
    layout->addWidget(m_summary);
    layout->addSpacing(4);
    layout->addWidget(m_notesTitle);
    layout->addWidget(m_notes, 1);
    // Takes the notes' room when there are none, so the text stays at the top.
    layout->addStretch(0);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    //: shows the version history from the update window
    m_versionHistory->setText(tr("版本历史"));
    //: update window button
    m_skip->setText(tr("跳过此版本"));
    //: update window button
    m_later->setText(tr("稍后提醒我"));
    //: update window button; opens the download page in the browser
    m_download->setText(tr("下载更新"));
    m_download->setDefault(true);
    buttons->addWidget(m_versionHistory);
    buttons->addStretch(1);
    buttons->addWidget(m_skip);
    buttons->addWidget(m_later);
    buttons->addWidget(m_download);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    auto answer = [this](void (UpdateAvailableWindow::*signal)()) {
        return [this, signal] {
            hide();
            emit(this->*signal)();
        };
    };
    connect(m_download, &QPushButton::clicked, this, answer(&UpdateAvailableWindow::downloadRequested));
    connect(m_skip, &QPushButton::clicked, this, answer(&UpdateAvailableWindow::skipRequested));
    connect(m_later, &QPushButton::clicked, this, answer(&UpdateAvailableWindow::remindLaterRequested));
    connect(m_versionHistory, &QPushButton::clicked, this, &UpdateAvailableWindow::versionHistoryRequested);
}

void UpdateAvailableWindow::showUpdate(const AppcastEntry& update, const QString& currentVersion,
                                       bool offerVersionHistory)
{
    m_update = update;
    //: %1 is the new version, %2 the version running now
    m_summary->setText(tr("Quenza %1 已发布，你当前的版本是 %2。").arg(update.version, currentVersion));
    const bool hasNotes = update.notesURL && ReleaseNotesWebView::isWebPage(*update.notesURL);
    m_notesTitle->setVisible(hasNotes);
    m_notes->setVisible(hasNotes);
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setStretch(column->indexOf(m_notes) + 1, hasNotes ? 0 : 1);
    // Without notes the window is only as tall as its text and buttons.
    setMinimumHeight(hasNotes ? kMinimumHeightWithNotes : 0);
    if (!hasNotes)
        resize(width(), sizeHint().height());
    else if (height() < kHeightWithNotes)
        resize(width(), kHeightWithNotes);
    if (hasNotes)
        m_notes->setUrl(*update.notesURL);
    m_versionHistory->setVisible(offerVersionHistory);
    WindowPresenter::bringToFront(*this);
}

void UpdateAvailableWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit remindLaterRequested();
}

} // namespace quenza
