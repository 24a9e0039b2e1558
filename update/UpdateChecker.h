#pragma once

#include "update/AppcastEntry.h"
#include "update/PendingReply.h"

#include <QDateTime>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QMessageBox;
class QNetworkAccessManager;

namespace quenza {

class UpdateAvailableWindow;
class UpdateGentleReminders;

// The program's own updater. It reads the update feed on a schedule (shortly after `start()`,
// then once per interval, the time of the last check kept in the preferences so a restart does
// not check early) and when the user asks (`checkForUpdates()`, the menu's item). The newest
// version of the feed is compared with the program's own; a newer one is shown in its window
// unless a scheduled check finds the version the user chose to skip. It asks `reminders` its
// questions before it shows an update. It never downloads or runs code: "下载更新" opens the
// release notes, else the website, in the browser. A user-initiated check says when nothing is
// newer and shows a failure; a failed scheduled check only logs it.
//
//   UpdateChecker::Preferences preferences{
//       [&settings] { return settings.lastUpdateCheck(); },
//       [&settings](const QDateTime& time) { settings.setLastUpdateCheck(time); },
//       [&settings] { return settings.skippedUpdateVersion(); },
//       [&settings](const QString& version) { settings.setSkippedUpdateVersion(version); }};
//   UpdateChecker updater(network, QUrl(QStringLiteral(QUENZA_UPDATE_FEED_URL)), preferences, reminders);
//   updater.start();
//   menuItem->setEnabled(updater.canCheckForUpdates()); // kept current by canCheckForUpdatesChanged
//   updater.checkForUpdates();
class UpdateChecker : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)

public:
    // Where the last check's time and the skipped version are kept (the user's preferences).
    struct Preferences {
        std::function<std::optional<QDateTime>()> lastCheckTime;
        std::function<void(const QDateTime&)> setLastCheckTime;
        std::function<QString()> skippedVersion;
        std::function<void(const QString&)> setSkippedVersion;
    };

    struct Environment {
        QString currentVersion = QStringLiteral(QUENZA_VERSION);
        QUrl website = QUrl(QStringLiteral(QUENZA_WEBSITE_URL));
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
        // None means the desktop's browser.
        std::function<bool(const QUrl&)> openUrl;
        std::chrono::milliseconds firstCheckDelay = std::chrono::seconds(10);
        std::chrono::milliseconds interval = std::chrono::hours(24);
    };

    UpdateChecker(QNetworkAccessManager& network, QUrl feedUrl, Preferences preferences,
                  UpdateGentleReminders& reminders, QObject* parent = nullptr);
    UpdateChecker(QNetworkAccessManager& network, QUrl feedUrl, Preferences preferences,
                  UpdateGentleReminders& reminders, Environment environment, QObject* parent = nullptr);
    ~UpdateChecker() override;

    // Starts the schedule.
    void start();
    // A user-initiated check; while a check runs it makes that check a user-initiated one.
    void checkForUpdates();
    // False while a check is running.
    bool canCheckForUpdates() const { return !m_reply.isRunning(); }

    // When the next scheduled check is due; none before `start()`.
    std::optional<QDateTime> nextScheduledCheck() const { return m_nextCheck; }

    // The window of a found update, and the notice of a user-initiated check that found nothing
    // newer or failed; none until first needed.
    UpdateAvailableWindow* updateWindow() const { return m_window.get(); }
    QMessageBox* notice() const { return m_notice.get(); }

signals:
    void canCheckForUpdatesChanged();
    // A check has ended, whatever its result.
    void checkFinished();

private:
    void scheduleNext();
    void onTimer();
    void runCheck(bool userInitiated);
    void onFeedFinished(QNetworkReply& reply);
    void fail(const QString& error);
    void present(const AppcastEntry& update);
    void showNotice(const QString& title, const QString& text);
    void download();

    QNetworkAccessManager& m_network;
    QUrl m_feedUrl;
    Preferences m_preferences;
    UpdateGentleReminders& m_reminders;
    Environment m_environment;
    QTimer m_timer;
    bool m_started = false;
    bool m_firstCheck = true;
    std::optional<QDateTime> m_nextCheck;
    PendingReply m_reply;
    bool m_userInitiated = false;
    std::unique_ptr<UpdateAvailableWindow> m_window;
    std::unique_ptr<QMessageBox> m_notice;
};

} // namespace quenza
