#pragma once

#include "core/BillingStatus.h"

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QTimer;

namespace quenza {

class AppEnvironment;
class AppPlatform;
class AppUIState;
class AuthStore;
class BillingStore;
class CarbonHotKey;
class FloatingPanelController;
class GlossaryStore;
class HistoryStore;
class HistoryWindowController;
class LoginItemManager;
class LoginWindowController;
class SettingsWindowController;
class UpdateChecker;
class UpdateGentleReminders;
class VersionHistoryWindowController;
class HotKeyMonitor;
class OCRService;
class OnboardingWindowController;
class SettingsStore;
class SpeechInputService;
class SpeechService;
class TimerDelayScheduler;
class TranslationEngine;
class TranslationViewModel;
class UsageStore;
class UserDefaults;

// The composition root: owns every store, service and window of the program, wires them to each
// other, starts both hot keys and waits for the accessibility permission. Members marked "on
// first use" are made by their accessor the first time it is read, then kept.
class AppCoordinator : public QObject {
    Q_OBJECT

public:
    struct Options {
        QUrl cloudBaseURL;
        QUrl updateFeedURL;
        std::chrono::milliseconds permissionPollInterval{1500};
        // Where the history database lives; the default location when none.
        std::optional<QString> historyDatabasePath;
        std::optional<QString> glossaryPath;
        // Replaces applying a theme preference to the whole application (tests).
        std::function<void(const QString& theme)> applyTheme;
        // Replaces the onboarding window (tests); it calls `finished` on every way out.
        std::function<void(std::function<void()> finished)> showOnboarding;
    };

    // Virtual key code of Q and the control + option modifiers of the second hot key.
    static constexpr std::uint32_t hotKeyCode = 12;
    static constexpr std::uint32_t hotKeyModifiers = 0x1800;

    AppCoordinator(AppPlatform& platform, UserDefaults& defaults, QNetworkAccessManager& network,
                   Options options, QObject* parent = nullptr);
    ~AppCoordinator() override;

    // The start-up wiring; called once.
    void start();
    void startHotKeyRespectingPermission();
    void waitForAccessibilityThenStart();
    void refreshBilling();
    // The end of onboarding, by whichever way out.
    void finishOnboarding();

    // Request roads.
    void invoke();
    void showPanel();
    void captureOCR();
    void showScreenPermissionAlert();

    // Windows and actions of the menu.
    void showLoginWindow();
    void showSettingsWindow();
    void showHistoryWindow();
    void showVersionHistoryWindow();
    void checkForUpdates();
    // False while a check runs; true before the updater has started.
    bool canCheckForUpdates() const;
    void openWebsite();
    void openAccessibilitySettings();

    // A `quenza:` URL handed over by the desktop's scheme handler; true when a web sign-in took it.
    bool handleCallbackURL(const QUrl& url);

    // "免费档 · 1,234/5,000 (25%)"; none without a status.
    std::optional<QString> billingSummary() const;
    static std::optional<QString> billingSummary(const std::optional<BillingStatus>& status,
                                                 const QLocale& locale);

    // Stops read-aloud and waits a moment for the speech engine to settle: some engines crash
    // when destroyed while they speak. A first-run card still open goes without counting as
    // finished, so quitting does not skip onboarding next time.
    void prepareToQuit();

    bool isWaitingForAccessibility() const { return m_permissionTimer != nullptr; }
    const QUrl& cloudBaseURL() const { return m_options.cloudBaseURL; }

    AppUIState& uiState() { return *m_uiState; }
    SettingsStore& settings() { return *m_settings; }
    TranslationEngine& engine() { return *m_engine; }
    GlossaryStore& glossaryStore() { return *m_glossaryStore; }
    UsageStore& usageStore() { return *m_usageStore; }
    SpeechService& speech() { return *m_speech; }
    HotKeyMonitor& hotKey() { return *m_hotKey; }
    CarbonHotKey& carbonHotKey() { return *m_carbonHotKey; }
    HistoryStore& historyStore();
    TranslationViewModel& viewModel();
    FloatingPanelController& panelController();
    BillingStore& billingStore();
    AuthStore& authStore();
    OnboardingWindowController& onboardingWindow();
    HistoryWindowController& historyWindow();
    SettingsWindowController& settingsWindow();
    LoginWindowController& loginWindow();
    UpdateChecker& updaterController();
    VersionHistoryWindowController& versionHistoryWindow() { return *m_versionHistoryWindow; }
    UpdateGentleReminders& gentleReminders() { return *m_gentleReminders; }
    bool hasHistoryStore() const { return m_historyStore != nullptr; }

signals:
    // The restart after a change of interface language: the program ends as its quit item ends it.
    void quitRequested();

private:
    bool passesSignInGate();
    void installSessionHooks();
    OCRService& ocr();

    AppPlatform& m_platform;
    UserDefaults& m_defaults;
    QNetworkAccessManager& m_network;
    Options m_options;

    std::unique_ptr<AppUIState> m_uiState;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<TranslationEngine> m_engine;
    std::unique_ptr<GlossaryStore> m_glossaryStore;
    std::unique_ptr<UsageStore> m_usageStore;
    std::unique_ptr<SpeechService> m_speech;
    std::unique_ptr<AppEnvironment> m_environment;
    std::unique_ptr<LoginItemManager> m_loginItems;
    std::unique_ptr<UpdateGentleReminders> m_gentleReminders;
    std::unique_ptr<UpdateChecker> m_updaterController;
    std::unique_ptr<VersionHistoryWindowController> m_versionHistoryWindow;
    std::unique_ptr<HistoryStore> m_historyStore;
    std::unique_ptr<HistoryWindowController> m_historyWindow;
    std::unique_ptr<TimerDelayScheduler> m_scheduler;
    // Declared before the session: the session goes first and may stop dictation as it goes.
    std::unique_ptr<SpeechInputService> m_speechInput;
    std::unique_ptr<TranslationViewModel> m_viewModel;
    std::unique_ptr<FloatingPanelController> m_panelController;
    std::unique_ptr<BillingStore> m_billingStore;
    std::unique_ptr<SettingsWindowController> m_settingsWindow;
    std::unique_ptr<AuthStore> m_authStore;
    std::unique_ptr<LoginWindowController> m_loginWindow;
    std::unique_ptr<OnboardingWindowController> m_onboardingWindow;
    std::unique_ptr<OCRService> m_ocr;
    std::unique_ptr<HotKeyMonitor> m_hotKey;
    std::unique_ptr<CarbonHotKey> m_carbonHotKey;
    std::unique_ptr<QTimer> m_permissionTimer;
    bool m_started = false;
};

} // namespace quenza
