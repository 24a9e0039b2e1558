#include "app/AppCoordinator.h"

#include "app/AccessibilityPermissionWatcher.h"
#include "app/AppPlatform.h"
#include "app/AppUIState.h"
#include "app/LazySpeechEngine.h"
#include "onboarding/OnboardingWindowController.h"
#include "app/RequestRoads.h"
#include "app/SpeechWindDown.h"
#include "system/AccessibilityPermission.h"
#include "core/TranslationEngine.h"
#include "history/HistoryStore.h"
#include "history/HistoryWindowController.h"
#include "settings/AppEnvironment.h"
#include "settings/LoginItemManager.h"
#include "settings/views/DesktopActions.h"
#include "settings/views/LoginWindowController.h"
#include "settings/views/SettingsView.h"
#include "settings/views/SettingsWindowController.h"
#include "settings/views/SignInForm.h"
#include "update/UpdateChecker.h"
#include "update/UpdateGentleReminders.h"
#include "update/VersionHistoryWindowController.h"
#include "panel/FeedbackService.h"
#include "panel/FloatingPanelController.h"
#include "system/WindowFocus.h"
#include "system/TimerDelayScheduler.h"
#include "panel/TranslationViewModel.h"
#include "settings/AuthStore.h"
#include "settings/BillingStore.h"
#include "settings/GlossaryStore.h"
#include "settings/SettingsStore.h"
#include "settings/UsageStore.h"
#include "system/CarbonHotKey.h"
#include "system/HotKeyMonitor.h"
#include "system/Log.h"
#include "system/SpeechInputService.h"
#include "system/SpeechService.h"
#include "system/TextInsertionService.h"

#include <QCoreApplication>

namespace quenza {

AppCoordinator::AppCoordinator(AppPlatform& platform, UserDefaults& defaults, QNetworkAccessManager& network,
                               Options options, QObject* parent)
    : QObject(parent), m_platform(platform), m_defaults(defaults), m_network(network),
      m_options(std::move(options))
{
    m_uiState = std::make_unique<AppUIState>(m_platform.accessibilityPermission().isTrusted());
    m_settings = std::make_unique<SettingsStore>(m_defaults, [this] { return authStore().sessionToken(); });
    m_engine = std::make_unique<TranslationEngine>(m_network);
    m_glossaryStore = std::make_unique<GlossaryStore>(m_options.glossaryPath);
    m_usageStore = std::make_unique<UsageStore>(m_defaults);
    m_speech = std::make_unique<SpeechService>(
        std::make_unique<LazySpeechEngine>([&platform] { return platform.makeSpeechEngine(); }));
    m_environment = std::make_unique<AppEnvironment>(m_platform.colorScheme(), m_platform.relaunchCommand(),
                                                     [this] { emit quitRequested(); });
    m_loginItems = std::make_unique<LoginItemManager>(m_platform.launchAtLogin());
    m_gentleReminders = std::make_unique<UpdateGentleReminders>();
    m_versionHistoryWindow = std::make_unique<VersionHistoryWindowController>(m_network, m_options.updateFeedURL);
    m_scheduler = std::make_unique<TimerDelayScheduler>();
    m_hotKey = std::make_unique<HotKeyMonitor>(m_platform.keyEvents());
    m_carbonHotKey = std::make_unique<CarbonHotKey>(m_platform.hotKeys());
    m_permissionWatcher = std::make_unique<AccessibilityPermissionWatcher>(
        m_platform.accessibilityPermission(), *m_uiState, *m_hotKey, m_options.permissionPollInterval);
    RequestRoads::Parts parts{
        [this]() -> AuthStore& { return authStore(); },
        [this]() -> TranslationViewModel& { return viewModel(); },
        [this]() -> FloatingPanelController& { return panelController(); },
        [this] { refreshBilling(); },
        [this] { loginWindow().show(); },
    };
    m_roads = std::make_unique<RequestRoads>(m_platform, *m_settings, std::move(parts));
}

AppCoordinator::~AppCoordinator() = default;

HistoryStore& AppCoordinator::historyStore()
{
    if (!m_historyStore) {
        const QPointer<AppCoordinator> self(this);
        m_historyStore = std::make_unique<HistoryStore>(
            [self] { return self && self->m_settings->saveHistory(); }, m_options.historyDatabasePath);
    }
    return *m_historyStore;
}

TranslationViewModel& AppCoordinator::viewModel()
{
    if (!m_viewModel) {
        m_speechInput = m_platform.makeSpeechInput();
        m_viewModel = std::make_unique<TranslationViewModel>(*m_engine, *m_settings, *m_speech, *m_speechInput,
                                                             m_platform.desktop().clipboard, *m_scheduler);
    }
    return *m_viewModel;
}

FloatingPanelController& AppCoordinator::panelController()
{
    if (!m_panelController) {
        FloatingPanelController::Environment environment;
        // The panel hands the keyboard back to the user's program when it hides.
        environment.returnFocus = [&focus = m_platform.desktop().focus] { focus.returnFocusFromThisApplication(); };
        m_panelController = std::make_unique<FloatingPanelController>(viewModel(), *m_settings,
                                                                      m_platform.windowSystem(), std::move(environment));
    }
    return *m_panelController;
}

BillingStore& AppCoordinator::billingStore()
{
    if (!m_billingStore) {
        m_billingStore = std::make_unique<BillingStore>(
            [url = m_options.cloudBaseURL] { return url; },
            [this] { return authStore().sessionToken(); }, m_network,
            m_platform.urlOpener());
    }
    return *m_billingStore;
}

AuthStore& AppCoordinator::authStore()
{
    if (!m_authStore) {
        m_authStore = std::make_unique<AuthStore>([url = m_options.cloudBaseURL] { return url; }, m_defaults,
                                                  m_network, m_platform.urlOpener());
    }
    return *m_authStore;
}

OnboardingWindowController& AppCoordinator::onboardingWindow()
{
    if (!m_onboardingWindow) {
        m_onboardingWindow = std::make_unique<OnboardingWindowController>(
            authStore(), m_platform.accessibilityPermission(), m_platform.motion(), *m_scheduler,
            m_platform.windowSystem(), [&auth = authStore()](std::function<void()> onSignedIn) -> QWidget* {
                return new SignInForm(auth, std::move(onSignedIn));
            });
    }
    return *m_onboardingWindow;
}

HistoryWindowController& AppCoordinator::historyWindow()
{
    if (!m_historyWindow)
        m_historyWindow = std::make_unique<HistoryWindowController>(historyStore(), m_platform.desktop().clipboard);
    return *m_historyWindow;
}

SettingsWindowController& AppCoordinator::settingsWindow()
{
    if (!m_settingsWindow) {
        SettingsView::Stores stores{*m_settings, *m_glossaryStore, *m_usageStore, billingStore(), authStore(),
                                    *m_speech};
        m_settingsWindow = std::make_unique<SettingsWindowController>(
            stores, DesktopActions::over(*m_loginItems, *m_environment));
    }
    return *m_settingsWindow;
}

LoginWindowController& AppCoordinator::loginWindow()
{
    if (!m_loginWindow)
        m_loginWindow = std::make_unique<LoginWindowController>(authStore(), m_platform.windowSystem());
    return *m_loginWindow;
}

UpdateChecker& AppCoordinator::updaterController()
{
    if (!m_updaterController) {
        SettingsStore& settings = *m_settings;
        UpdateChecker::Preferences preferences{
            [&settings] { return settings.lastUpdateCheck(); },
            [&settings](const QDateTime& time) { settings.setLastUpdateCheck(time); },
            [&settings] { return settings.skippedUpdateVersion(); },
            [&settings](const QString& version) { settings.setSkippedUpdateVersion(version); }};
        UpdateChecker::Environment environment;
        environment.openUrl = m_platform.urlOpener();
        m_updaterController = std::make_unique<UpdateChecker>(m_network, m_options.updateFeedURL, preferences,
                                                              *m_gentleReminders, environment);
        m_updaterController->start();
    }
    return *m_updaterController;
}

void AppCoordinator::start()
{
    if (m_started)
        return;
    m_started = true;
    qCDebug(Log::app(), "启动: 辅助功能=%s, 双击阈值=%sms", qUtf8Printable(Log::flag(m_platform.accessibilityPermission().isTrusted())),
            qUtf8Printable(Log::fractional(m_settings->doubleTapThresholdMs())));

    const std::function<void(const QString&)> applyTheme =
        m_options.applyTheme ? m_options.applyTheme
                             : [environment = m_environment.get()](const QString& theme) { environment->applyTheme(theme); };
    applyTheme(m_settings->themeModeRaw());
    connect(m_settings.get(), &SettingsStore::themeModeRawChanged, this,
            [settings = m_settings.get(), applyTheme] { applyTheme(settings->themeModeRaw()); });

    const QPointer<AppCoordinator> self(this);
    const auto invokeRoad = [self](SelectionService::Trigger trigger) {
        if (self)
            self->m_roads->invoke(trigger);
    };
    m_hotKey->setOnDoubleShift([invokeRoad] { invokeRoad(SelectionService::Trigger::DoubleShift); });
    m_carbonHotKey->setOnTrigger([invokeRoad] { invokeRoad(SelectionService::Trigger::GrabbedHotKey); });
    const bool registered = m_carbonHotKey->registerHotKey(hotKeyCode, hotKeyModifiers);
    qCDebug(Log::hotkey(), "⌃⌥Q 注册: %s", qUtf8Printable(Log::flag(registered)));

    installSessionHooks();

    m_gentleReminders->onShowVersionHistory = [self] {
        if (self)
            self->m_versionHistoryWindow->show();
    };

    m_hotKey->setThresholdMs(m_settings->doubleTapThresholdMs());
    connect(m_settings.get(), &SettingsStore::doubleTapThresholdMsChanged, this,
            [this] { m_hotKey->setThresholdMs(m_settings->doubleTapThresholdMs()); });

    refreshBilling();

    if (!m_settings->hasCompletedOnboarding()) {
        const auto finished = [self] {
            if (self)
                self->finishOnboarding();
        };
        if (m_options.showOnboarding)
            m_options.showOnboarding(finished);
        else
            onboardingWindow().show(finished);
    } else {
        m_permissionWatcher->startHotKeyRespectingPermission();
    }

    updaterController();
}

void AppCoordinator::installSessionHooks()
{
    const QPointer<AppCoordinator> self(this);
    TranslationViewModel& session = viewModel();
    session.output().setInsertHandler([self](const QString& text) {
        if (!self)
            return;
        if (self->m_panelController)
            self->m_panelController->hide();
        else
            self->m_speech->stopSpeaking();
        TextInsertionService::insertViaPaste(text, self->m_platform.desktop());
    });
    const QPointer<GlossaryStore> glossary(m_glossaryStore.get());
    session.setGlossaryProvider([glossary] { return glossary ? glossary->terms() : QList<GlossaryTerm>(); });
    session.setHistoryRecorder([self](const QString& source, const QString& translation, Language from,
                                      Language to) {
        if (self)
            self->historyStore().record(source, translation, from, to);
    });
    session.setHistoryLookup([self](const QString& source, Language target) -> std::optional<QString> {
        if (!self)
            return std::nullopt;
        return self->historyStore().latestTranslation(source, target);
    });
    session.feedback().setFeedbackHandler([self, &network = m_network, url = m_options.cloudBaseURL](
                                              const FeedbackReport& report, std::function<void(bool)> done) {
        const std::optional<QString> token = self ? self->authStore().sessionToken() : std::nullopt;
        const FeedbackService service(network, url, token);
        service.submit(report, std::move(done));
    });
    const QPointer<UsageStore> usage(m_usageStore.get());
    session.setUsageRecorder([usage](const TokenUsage& tokens) {
        // Called on the engine's side; the store lives on the GUI thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [usage, tokens] {
                if (usage)
                    usage->record(tokens);
            },
            Qt::QueuedConnection);
    });
    session.voice().setVoiceSettingsOpener([self] {
        if (self)
            self->settingsWindow().show();
    });
}

void AppCoordinator::finishOnboarding()
{
    m_settings->setHasCompletedOnboarding(true);
    m_permissionWatcher->startHotKeyRespectingPermission();
    refreshBilling();
}

void AppCoordinator::refreshBilling()
{
    billingStore().refresh();
}

TrayMenu::Actions AppCoordinator::menuActions()
{
    TrayMenu::Actions actions;
    actions.openAccessibilitySettings = [&permission = m_platform.accessibilityPermission()] {
        permission.openSettings();
    };
    actions.showPanel = [&roads = *m_roads] { roads.showPanel(); };
    actions.captureOCR = [&roads = *m_roads] { roads.captureOCR(); };
    actions.showHistoryWindow = [this] { historyWindow().show(); };
    actions.showSettingsWindow = [this] { settingsWindow().show(); };
    actions.checkForUpdates = [this] { updaterController().checkForUpdates(); };
    // True before the updater has started.
    actions.canCheckForUpdates = [this] { return !m_updaterController || m_updaterController->canCheckForUpdates(); };
    actions.showVersionHistoryWindow = [&window = *m_versionHistoryWindow] { window.show(); };
    actions.openWebsite = [opener = m_platform.urlOpener()] { opener(QUrl(QStringLiteral(QUENZA_WEBSITE_URL))); };
    actions.showLoginWindow = [this] { loginWindow().show(); };
    return actions;
}

void AppCoordinator::prepareToQuit()
{
    // Quitting closes every window, which the card would take for the user leaving it.
    m_onboardingWindow.reset();
    SpeechWindDown::stopAndSettle(*m_speech);
}

} // namespace quenza
