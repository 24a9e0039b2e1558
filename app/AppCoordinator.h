#pragma once

#include "app/TrayMenu.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace quenza {

class AccessibilityPermissionWatcher;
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
class HotKeyMonitor;
class LoginItemManager;
class LoginWindowController;
class OnboardingWindowController;
class RequestRoads;
class SettingsStore;
class SettingsWindowController;
class SpeechInputService;
class SpeechService;
class TimerDelayScheduler;
class TranslationEngine;
class TranslationViewModel;
class UpdateChecker;
class UpdateGentleReminders;
class UsageStore;
class UserDefaults;
class VersionHistoryWindowController;

// The composition root: owns every store, service and window of the program and wires them to
// each other. Members marked "on first use" are made by their accessor the first time it is
// read, then kept.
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
    // The end of onboarding, by whichever way out.
    void finishOnboarding();
    void refreshBilling();
    // What the tray menu's items open.
    TrayMenu::Actions menuActions();
    // Stops read-aloud and lets the engine settle before the program ends. A first-run card
    // still open goes without counting as finished, so quitting does not skip onboarding next time.
    void prepareToQuit();

    // What it owns.
    AppUIState& uiState() { return *m_uiState; }
    SettingsStore& settings() { return *m_settings; }
    GlossaryStore& glossaryStore() { return *m_glossaryStore; }
    UsageStore& usageStore() { return *m_usageStore; }
    SpeechService& speech() { return *m_speech; }
    HotKeyMonitor& hotKey() { return *m_hotKey; }
    RequestRoads& roads() { return *m_roads; }
    UpdateGentleReminders& gentleReminders() { return *m_gentleReminders; }
    VersionHistoryWindowController& versionHistoryWindow() { return *m_versionHistoryWindow; }
    // On first use.
    AuthStore& authStore();
    BillingStore& billingStore();
    HistoryStore& historyStore();
    bool hasHistoryStore() const { return m_historyStore != nullptr; }
    TranslationViewModel& viewModel();
    FloatingPanelController& panelController();
    OnboardingWindowController& onboardingWindow();
    HistoryWindowController& historyWindow();
    SettingsWindowController& settingsWindow();
    LoginWindowController& loginWindow();
    UpdateChecker& updaterController();

signals:
    // The restart after a change of interface language: the program ends as its quit item ends it.
    void quitRequested();

private:
    void installSessionHooks();

    AppPlatform& m_platform;
    UserDefaults& m_defaults;
    QNetworkAccessManager& m_network;
    Options m_options;

    // Declared first, so it outlasts the stores that ask it for the session token.
    std::unique_ptr<AuthStore> m_authStore;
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
    std::unique_ptr<LoginWindowController> m_loginWindow;
    std::unique_ptr<OnboardingWindowController> m_onboardingWindow;
    std::unique_ptr<HotKeyMonitor> m_hotKey;
    std::unique_ptr<CarbonHotKey> m_carbonHotKey;
    std::unique_ptr<AccessibilityPermissionWatcher> m_permissionWatcher;
    std::unique_ptr<RequestRoads> m_roads;
    bool m_started = false;
};

} // namespace quenza
