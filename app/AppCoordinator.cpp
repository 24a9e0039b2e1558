#include "app/AppCoordinator.h"

#include "app/AppPlatform.h"
#include "app/AppUIState.h"
#include "app/LazySpeechEngine.h"
#include "app/OnboardingWindowController.h"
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
#include "settings/KeychainStore.h"
#include "settings/SettingsStore.h"
#include "settings/UsageStore.h"
#include "system/CarbonHotKey.h"
#include "system/HotKeyMonitor.h"
#include "system/Log.h"
#include "system/OCRService.h"
#include "system/SelectionService.h"
#include "system/SpeechInputService.h"
#include "system/SpeechService.h"
#include "system/TextInsertionService.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace quenza {

AppCoordinator::AppCoordinator(AppPlatform& platform, UserDefaults& defaults, QNetworkAccessManager& network,
                               Options options, QObject* parent)
    : QObject(parent), m_platform(platform), m_defaults(defaults), m_network(network),
      m_options(std::move(options))
{
    m_uiState = std::make_unique<AppUIState>(m_platform.accessibilityPermission().isTrusted());
    m_settings = std::make_unique<SettingsStore>(m_defaults);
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
        m_panelController = std::make_unique<FloatingPanelController>(viewModel(), *m_settings, std::move(environment));
    }
    return *m_panelController;
}

BillingStore& AppCoordinator::billingStore()
{
    if (!m_billingStore) {
        m_billingStore = std::make_unique<BillingStore>(
            [url = m_options.cloudBaseURL] { return url; },
            [] { return KeychainStore::read(KeychainStore::sessionTokenItem); }, m_network,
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
            [&auth = authStore()](std::function<void()> onSignedIn) -> QWidget* {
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
        m_loginWindow = std::make_unique<LoginWindowController>(authStore());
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

OCRService& AppCoordinator::ocr()
{
    if (!m_ocr)
        m_ocr = std::make_unique<OCRService>(m_platform.makeScreenCapture(), m_platform.makeTextRecognizer());
    return *m_ocr;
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
    const auto invokeRoad = [self] {
        if (self)
            self->invoke();
    };
    m_hotKey->setOnDoubleShift(invokeRoad);
    m_carbonHotKey->setOnTrigger(invokeRoad);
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
        startHotKeyRespectingPermission();
    }

    updaterController();
}

void AppCoordinator::installSessionHooks()
{
    const QPointer<AppCoordinator> self(this);
    TranslationViewModel& session = viewModel();
    session.setInsertHandler([self](const QString& text) {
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
    session.setFeedbackHandler([&network = m_network, url = m_options.cloudBaseURL](
                                   const FeedbackReport& report, std::function<void(bool)> done) {
        const FeedbackService service(network, url, KeychainStore::read(KeychainStore::sessionTokenItem));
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
    session.setVoiceSettingsOpener([self] {
        if (self)
            self->showSettingsWindow();
    });
}

void AppCoordinator::finishOnboarding()
{
    m_settings->setHasCompletedOnboarding(true);
    startHotKeyRespectingPermission();
    refreshBilling();
}

void AppCoordinator::startHotKeyRespectingPermission()
{
    m_uiState->setAccessibilityTrusted(m_platform.accessibilityPermission().isTrusted());
    if (m_platform.accessibilityPermission().isTrusted()) {
        const bool started = m_hotKey->start();
        qCDebug(Log::hotkey(), "事件监听启动: %s", qUtf8Printable(Log::flag(started)));
        return;
    }
    qCDebug(Log::app(), "未授权辅助功能, 弹出引导并等待授权");
    m_platform.accessibilityPermission().requestTrust();
    waitForAccessibilityThenStart();
}

void AppCoordinator::waitForAccessibilityThenStart()
{
    m_permissionTimer.reset();
    m_permissionTimer = std::make_unique<QTimer>();
    m_permissionTimer->setInterval(m_options.permissionPollInterval);
    connect(m_permissionTimer.get(), &QTimer::timeout, this, [this] {
        if (!m_platform.accessibilityPermission().isTrusted())
            return;
        // Deleted later: this runs inside the timer's own signal.
        m_permissionTimer.release()->deleteLater();
        m_uiState->setAccessibilityTrusted(true);
        const bool started = m_hotKey->start();
        qCDebug(Log::hotkey(), "授权完成, 事件监听启动: %s", qUtf8Printable(Log::flag(started)));
    });
    m_permissionTimer->start();
}

void AppCoordinator::refreshBilling()
{
    billingStore().refresh();
}

bool AppCoordinator::passesSignInGate()
{
    if (m_settings->useCustomBackend() || authStore().isSignedIn())
        return true;
    showLoginWindow();
    return false;
}

void AppCoordinator::invoke()
{
    if (!passesSignInGate())
        return;
    refreshBilling();
    qCDebug(Log::hotkey(), "快捷键唤起");
    Selection selection = SelectionService::capture(m_platform.desktop());
    const bool insertTarget = selection.focusedEditable.value_or(true);
    const bool selected = !selection.text.trimmed().isEmpty();
    if (selection.diag)
        selection.diag->scene = selected ? QStringLiteral("read") : QStringLiteral("write");
    if (selected) {
        viewModel().setSource(selection.text, insertTarget, selection.diag);
        panelController().show(PanelMode::selection, selection.screenRect);
    } else {
        viewModel().prepareManualInput(insertTarget, selection.diag);
        panelController().show(PanelMode::compose, selection.screenRect);
    }
}

void AppCoordinator::showPanel()
{
    if (!passesSignInGate())
        return;
    refreshBilling();
    viewModel().prepareManualInput(false, std::nullopt);
    panelController().show(PanelMode::compose, std::nullopt);
}

void AppCoordinator::captureOCR()
{
    if (!m_platform.screenCaptureAllowed()) {
        m_platform.requestScreenCapture();
        showScreenPermissionAlert();
        return;
    }
    const QPointer<AppCoordinator> self(this);
    ocr().captureInteractive([self](std::optional<QImage> image) {
        if (!self)
            return;
        const auto show = [self](const std::optional<QString>& text) {
            if (!self)
                return;
            if (!text || text->isEmpty()) {
                qCDebug(Log::app(), "OCR: 无文字或已取消");
                return;
            }
            qCDebug(Log::app(), "OCR: 识别到 %lld 字", static_cast<long long>(Log::characterCount(*text)));
            self->viewModel().setSource(*text, false, std::nullopt);
            self->panelController().show(PanelMode::selection, std::nullopt);
        };
        if (!image || image->isNull()) {
            show(std::nullopt);
            return;
        }
        self->ocr().recognizeInBackground(*image, self, show);
    });
}

void AppCoordinator::showScreenPermissionAlert()
{
    QMessageBox alert;
    alert.setWindowTitle(QStringLiteral("Quenza"));
    alert.setIcon(QMessageBox::Warning);
    alert.setText(tr("需要屏幕录制权限"));
    alert.setInformativeText(
        tr("「截图翻译」需要屏幕录制权限。请在系统设置→隐私与安全性→屏幕录制中开启 Quenza，然后重新启动 App。"));
    QPushButton* open = alert.addButton(tr("打开系统设置"), QMessageBox::AcceptRole);
    alert.addButton(tr("取消"), QMessageBox::RejectRole);
    alert.setDefaultButton(open);
    alert.setWindowFlag(Qt::WindowStaysOnTopHint);
    alert.exec();
    if (alert.clickedButton() == open)
        m_platform.openScreenRecordingSettings();
}

void AppCoordinator::showLoginWindow()
{
    loginWindow().show();
}

void AppCoordinator::showSettingsWindow()
{
    settingsWindow().show();
}

void AppCoordinator::showHistoryWindow()
{
    historyWindow().show();
}

void AppCoordinator::showVersionHistoryWindow()
{
    m_versionHistoryWindow->show();
}

void AppCoordinator::checkForUpdates()
{
    updaterController().checkForUpdates();
}

bool AppCoordinator::canCheckForUpdates() const
{
    return !m_updaterController || m_updaterController->canCheckForUpdates();
}

void AppCoordinator::openWebsite()
{
    m_platform.urlOpener()(QUrl(QStringLiteral(QUENZA_WEBSITE_URL)));
}

void AppCoordinator::openAccessibilitySettings()
{
    m_platform.accessibilityPermission().openSettings();
}

bool AppCoordinator::handleCallbackURL(const QUrl& url)
{
    return authStore().handleCallbackURL(url);
}

std::optional<QString> AppCoordinator::billingSummary() const
{
    if (!m_billingStore)
        return std::nullopt;
    return billingSummary(m_billingStore->status(), QLocale());
}

std::optional<QString> AppCoordinator::billingSummary(const std::optional<BillingStatus>& status,
                                                      const QLocale& locale)
{
    if (!status)
        return std::nullopt;
    //: free plan
    const QString plan = status->plan == u"pro" ? QStringLiteral("Pro") : tr("免费档");
    long long percent = 0;
    if (status->quota >= 1) {
        const double ratio = std::min(1.0, double(status->used) / double(status->quota));
        percent = std::llround(ratio * 100.0);
    }
    return plan + QStringLiteral(" · ") + locale.toString(status->used) + u'/' + locale.toString(status->quota) +
           QStringLiteral(" (") + QString::number(percent) + QStringLiteral("%)");
}

void AppCoordinator::prepareToQuit()
{
    // Quitting closes every window, which the card would take for the user leaving it.
    m_onboardingWindow.reset();
    m_speech->stopSpeaking();
    if (!m_speech->isSpeaking())
        return;
    QEventLoop settle;
    QTimer::singleShot(std::chrono::milliseconds(500), &settle, &QEventLoop::quit);
    connect(m_speech.get(), &SpeechService::isSpeakingChanged, &settle, [&settle](bool speaking) {
        if (!speaking)
            settle.quit();
    });
    settle.exec();
}

} // namespace quenza
