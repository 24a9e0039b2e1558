#include "update/UpdateChecker.h"

#include "core/NetworkErrorText.h"
#include "system/Log.h"
#include "ui/WindowPresenter.h"
#include "update/AppcastParser.h"
#include "update/FeedReply.h"
#include "update/ReleaseNotesWebView.h"
#include "update/UpdateAvailableWindow.h"
#include "update/UpdateGentleReminders.h"
#include "update/UpdateVersion.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>

#include <algorithm>

namespace quenza {

namespace {

// The timer wakes at least this often and asks the clock again, so a suspended machine does
// not push the check back by the time it slept.
constexpr std::chrono::milliseconds kLongestWait = std::chrono::hours(1);

// The entry with the highest version; entries without a readable version are passed over.
std::optional<AppcastEntry> newestEntry(const QList<AppcastEntry>& entries)
{
    std::optional<AppcastEntry> newest;
    std::optional<UpdateVersion> newestVersion;
    for (const AppcastEntry& entry : entries) {
        const std::optional<UpdateVersion> version = UpdateVersion::parse(entry.version);
        if (version && (!newestVersion || *version > *newestVersion)) {
            newest = entry;
            newestVersion = version;
        }
    }
    return newest;
}

bool isNewer(const QString& candidate, const QString& than)
{
    const std::optional<UpdateVersion> a = UpdateVersion::parse(candidate);
    const std::optional<UpdateVersion> b = UpdateVersion::parse(than);
    return a && (!b || *a > *b);
}

} // namespace

UpdateChecker::UpdateChecker(QNetworkAccessManager& network, QUrl feedUrl, Preferences preferences,
                             UpdateGentleReminders& reminders, QObject* parent)
    : UpdateChecker(network, std::move(feedUrl), std::move(preferences), reminders, Environment(), parent)
{
}

UpdateChecker::UpdateChecker(QNetworkAccessManager& network, QUrl feedUrl, Preferences preferences,
                             UpdateGentleReminders& reminders, Environment environment, QObject* parent)
    : QObject(parent), m_network(network), m_feedUrl(std::move(feedUrl)),
      m_preferences(std::move(preferences)), m_reminders(reminders), m_environment(std::move(environment))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &UpdateChecker::onTimer);
}

UpdateChecker::~UpdateChecker() = default;

void UpdateChecker::start()
{
    if (m_started)
        return;
    m_started = true;
    if (!m_reminders.supportsGentleScheduledUpdateReminders())
        qCDebug(Log::app()).noquote()
            << QStringLiteral("updates: scheduled updates shown without gentle reminders");
    scheduleNext();
}

void UpdateChecker::checkForUpdates()
{
    runCheck(true);
}

void UpdateChecker::scheduleNext()
{
    if (!m_started)
        return;
    const QDateTime now = m_environment.now();
    const QDateTime soonest = now.addMSecs(m_environment.firstCheckDelay.count());
    const std::optional<QDateTime> last =
        m_preferences.lastCheckTime ? m_preferences.lastCheckTime() : std::nullopt;
    QDateTime due = soonest;
    // A last check in the future means the clock was set back; it does not hold the next check off.
    if (last && last->isValid() && *last <= now)
        due = std::max(soonest, last->addMSecs(m_environment.interval.count()));
    m_nextCheck = due;
    if (m_reply.isRunning())
        return;
    const qint64 wait = std::clamp<qint64>(now.msecsTo(due), 0, kLongestWait.count());
    m_timer.start(std::chrono::milliseconds(wait));
}

void UpdateChecker::onTimer()
{
    if (m_nextCheck && m_environment.now() >= *m_nextCheck)
        runCheck(false);
    else
        scheduleNext();
}

void UpdateChecker::runCheck(bool userInitiated)
{
    if (m_reply.isRunning()) {
        // The user asked while a scheduled check runs: that check now answers the user.
        m_userInitiated = m_userInitiated || userInitiated;
        return;
    }
    m_timer.stop();
    m_userInitiated = userInitiated;
    if (m_preferences.setLastCheckTime)
        m_preferences.setLastCheckTime(m_environment.now());
    m_reply.start(m_network.get(FeedReply::request(m_feedUrl)),
                  [this](QNetworkReply& reply) { onFeedFinished(reply); });
    emit canCheckForUpdatesChanged();
}

void UpdateChecker::onFeedFinished(QNetworkReply& reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (reply.error() != QNetworkReply::NoError || (status.isValid() && status.toInt() >= 400)) {
        fail(NetworkErrorText::describe(reply.error(), reply.errorString()));
    } else {
        AppcastParser parser;
        parser.parse(reply.readAll());
        const std::optional<AppcastEntry> newest = newestEntry(parser.entries());
        if (!newest) {
            //: a user-initiated update check read a feed without any version
            fail(tr("更新信息无法读取。"));
        } else if (!isNewer(newest->version, m_environment.currentVersion)) {
            qCDebug(Log::app()).noquote()
                << QStringLiteral("updates: %1 is the newest version").arg(newest->version);
            if (m_userInitiated) {
                //: a user-initiated update check found nothing newer
                showNotice(tr("已是最新版本"),
                           //: %1 is the version running now
                           tr("Quenza %1 是目前的最新版本。").arg(m_environment.currentVersion), false);
            }
        } else {
            const QString skipped = m_preferences.skippedVersion ? m_preferences.skippedVersion() : QString();
            // The user skipped this version (or a later one): only a check they start shows it.
            if (!m_userInitiated && !skipped.isEmpty() && !isNewer(newest->version, skipped))
                qCDebug(Log::app()).noquote() << QStringLiteral("updates: %1 skipped").arg(newest->version);
            else
                present(*newest);
        }
    }
    m_firstCheck = false;
    m_userInitiated = false;
    scheduleNext();
    emit canCheckForUpdatesChanged();
    emit checkFinished();
}

void UpdateChecker::fail(const QString& error)
{
    qCCritical(Log::app()).noquote() << QStringLiteral("updates: check failed: %1").arg(error);
    if (m_userInitiated) {
        //: a user-initiated update check failed; the error follows
        showNotice(tr("检查更新失败"), error, true);
    }
}

void UpdateChecker::present(const AppcastEntry& update)
{
    const UpdateGentleReminders::UserUpdateState state{m_userInitiated};
    if (!m_userInitiated && !m_reminders.shouldHandleShowingScheduledUpdate(update, m_firstCheck)) {
        m_reminders.willHandleShowingUpdate(false, update, state);
        return;
    }
    m_reminders.willHandleShowingUpdate(true, update, state);
    if (!m_window) {
        m_window = std::make_unique<UpdateAvailableWindow>(m_network);
        connect(m_window.get(), &UpdateAvailableWindow::downloadRequested, this, &UpdateChecker::download);
        connect(m_window.get(), &UpdateAvailableWindow::skipRequested, this, [this] {
            if (m_preferences.setSkippedVersion)
                m_preferences.setSkippedVersion(m_window->update().version);
        });
        connect(m_window.get(), &UpdateAvailableWindow::versionHistoryRequested, this,
                [this] { m_reminders.showVersionHistory(m_window->update()); });
    }
    m_window->showUpdate(update, m_environment.currentVersion, m_reminders.shouldShowVersionHistory(update));
}

void UpdateChecker::download()
{
    const AppcastEntry& update = m_window->update();
    const QUrl page = update.notesURL && ReleaseNotesWebView::isWebPage(*update.notesURL)
                          ? *update.notesURL
                          : m_environment.website;
    const bool opened = m_environment.openUrl ? m_environment.openUrl(page) : QDesktopServices::openUrl(page);
    if (!opened)
        qCCritical(Log::app()).noquote() << QStringLiteral("updates: could not open %1").arg(page.toString());
}

void UpdateChecker::showNotice(const QString& title, const QString& text, bool failure)
{
    if (!m_notice) {
        m_notice = std::make_unique<QMessageBox>();
        //: title of the window that offers a new version
        m_notice->setWindowTitle(tr("软件更新"));
        //: closes the update check's notice
        m_notice->addButton(tr("好"), QMessageBox::AcceptRole);
        m_notice->setWindowModality(Qt::NonModal);
    }
    // One notice window for both answers: a failure is not told with the sign of good news.
    m_notice->setIcon(failure ? QMessageBox::Warning : QMessageBox::Information);
    m_notice->setText(title);
    m_notice->setInformativeText(text);
    WindowPresenter::bringToFront(*m_notice);
}

} // namespace quenza
