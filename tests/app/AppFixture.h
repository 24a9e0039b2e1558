#pragma once

#include "app/AppCoordinator.h"
#include "app/AppPlatform.h"
#include "app/TrayMenu.h"
#include "support/FakeAccessibility.h"
#include "support/FakeAccessibilityPermission.h"
#include "support/FakeAccessibleElement.h"
#include "support/FakeClipboard.h"
#include "support/FakeDesktopColorScheme.h"
#include "support/FakeEventPump.h"
#include "support/FakeHotKeyGrabber.h"
#include "support/FakeKeyEventSource.h"
#include "support/FakeKeyboard.h"
#include "support/FakeRelaunchCommand.h"
#include "support/FakeSpeechEngine.h"
#include "support/FakeSpeechInput.h"
#include "support/FakeWindowSystem.h"
#include "support/InMemorySecretStore.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"
#include "support/ScopedKeychainBackend.h"
#include "support/TemporaryXdgHome.h"
#include "settings/UserDefaults.h"
#include "system/LaunchAtLogin.h"
#include "system/MotionPreference.h"
#include "system/ScreenCaptureTool.h"
#include "system/TextRecognizer.h"

#include <QImage>
#include <QLoggingCategory>
#include <QNetworkAccessManager>

#include <memory>

namespace quenza::test {

// A screenshot tool whose user picks the region the test says: an image of a text, or nothing.
struct FakeScreenCapture final : ScreenCaptureTool {
    std::shared_ptr<bool> cancels = std::make_shared<bool>(false);
    void run(const QStringList&, const QString& path, Completion completion) override
    {
        if (!*cancels) {
            QImage image(40, 20, QImage::Format_RGB32);
            image.fill(Qt::white);
            image.save(path, "PNG");
        }
        completion(true);
    }
};

struct FakeTextRecognizer final : TextRecognizer {
    QStringList lines;
    QStringList recognizeLines(const QImage&, const QStringList&) override { return lines; }
};

struct FakeMotion final : MotionPreference {
    bool reducesMotion() const override { return true; }
};

struct FakeLaunchAtLogin final : LaunchAtLogin {
    bool enabled = false;
    std::expected<void, QString> enable(const QString&) override
    {
        enabled = true;
        return {};
    }
    std::expected<void, QString> disable() override
    {
        enabled = false;
        return {};
    }
    bool isEnabled() const override { return enabled; }
};

class FakeAppPlatform final : public AppPlatform {
public:
    FakeAccessibility accessibility;
    FakeAccessibilityPermission permission;
    FakeClipboard clipboard;
    FakeKeyboard keyboard;
    FakeEventPump pump;
    FakeKeyEventSource keys;
    FakeHotKeyGrabber hotKeyGrabber;
    std::shared_ptr<bool> captureCancels = std::make_shared<bool>(false);
    std::shared_ptr<FakeTextRecognizer> recognizer = std::make_shared<FakeTextRecognizer>();
    FakeSpeechEngine* speechEngine = nullptr;
    bool captureAllowed = true;
    int screenRequests = 0;
    int screenSettingsOpened = 0;
    QList<QUrl> openedUrls;
    FakeWindowSystem windows;

    DesktopPorts desktop() override { return {accessibility, clipboard, keyboard, keyboard, pump}; }
    KeyEventSource& keyEvents() override { return keys; }
    HotKeyGrabber& hotKeys() override { return hotKeyGrabber; }
    std::unique_ptr<SpeechEngine> makeSpeechEngine() override
    {
        auto engine = std::make_unique<FakeSpeechEngine>();
        speechEngine = engine.get();
        return engine;
    }
    std::unique_ptr<SpeechInputService> makeSpeechInput() override { return std::make_unique<FakeSpeechInput>(); }
    std::unique_ptr<ScreenCaptureTool> makeScreenCapture() override
    {
        auto tool = std::make_unique<FakeScreenCapture>();
        tool->cancels = captureCancels;
        return tool;
    }
    std::shared_ptr<TextRecognizer> makeTextRecognizer() override { return recognizer; }
    AccessibilityPermission& accessibilityPermission() override { return permission; }
    DesktopColorScheme& colorScheme() override { return m_colorScheme; }
    RelaunchCommand& relaunchCommand() override { return m_relaunch; }
    LaunchAtLogin& launchAtLogin() override { return m_launchAtLogin; }
    MotionPreference& motion() override { return m_motion; }
    bool screenCaptureAllowed() override { return captureAllowed; }
    void requestScreenCapture() override { ++screenRequests; }
    void openScreenRecordingSettings() override { ++screenSettingsOpened; }
    WindowSystem windowSystem() override { return windows.ports(); }
    UrlOpener urlOpener() override
    {
        return [this](const QUrl& url) {
            openedUrls.append(url);
            return true;
        };
    }

private:
    FakeMotion m_motion;
    FakeDesktopColorScheme m_colorScheme;
    FakeRelaunchCommand m_relaunch;
    FakeLaunchAtLogin m_launchAtLogin;
};

// Tray menu actions that each add their name to `ran`: "accessibility", "panel", "screenshot",
// "history", "settings", "update", "versions", "website" and "login".
inline TrayMenu::Actions recordingActions(QStringList& ran)
{
    const auto record = [&ran](const char* name) { return [&ran, name] { ran.append(QString::fromUtf8(name)); }; };
    TrayMenu::Actions actions;
    actions.openAccessibilitySettings = record("accessibility");
    actions.showPanel = record("panel");
    actions.captureOCR = record("screenshot");
    actions.showHistoryWindow = record("history");
    actions.showSettingsWindow = record("settings");
    actions.checkForUpdates = record("update");
    actions.showVersionHistoryWindow = record("versions");
    actions.openWebsite = record("website");
    actions.showLoginWindow = record("login");
    return actions;
}

// The coordinator over fake desktop ports, with files, keychain and cloud service of its own.
struct AppFixture {
    AppFixture() : defaults(home.configHome() + QStringLiteral("/quenza/preferences.json"))
    {
        qputenv("QUENZA_TEST_CLOUD_BASE_URL", server.url().toEncoded());
        QLoggingCategory::setFilterRules(QStringLiteral(QUENZA_APP_ID ".*.debug=true"));
    }
    ~AppFixture()
    {
        qunsetenv("QUENZA_TEST_CLOUD_BASE_URL");
        QLoggingCategory::setFilterRules(QString());
    }

    AppCoordinator& coordinator()
    {
        if (!m_coordinator) {
            AppCoordinator::Options options;
            options.cloudBaseURL = server.url();
            options.updateFeedURL =
                QUrl(QStringLiteral("http://127.0.0.1:%1/appcast.xml").arg(LocalHttpServer::refusingPort()));
            options.permissionPollInterval = std::chrono::milliseconds(20);
            options.historyDatabasePath = home.dataHome() + QStringLiteral("/history.sqlite");
            options.glossaryPath = home.dataHome() + QStringLiteral("/glossary.json");
            options.applyTheme = [this](const QString& theme) { themes.append(theme); };
            options.showOnboarding = [this](std::function<void()> finished) {
                ++onboardingShown;
                finishOnboarding = std::move(finished);
            };
            m_coordinator = std::make_unique<AppCoordinator>(platform, defaults, network, options);
        }
        return *m_coordinator;
    }

    // The tray menu over the coordinator's stores and state, with the actions the test gives.
    std::unique_ptr<TrayMenu> trayMenu(TrayMenu::Actions actions = {})
    {
        AppCoordinator& app = coordinator();
        return std::make_unique<TrayMenu>(app.authStore(), app.billingStore(), app.uiState(), std::move(actions));
    }

    // A later launch: onboarding done before.
    void completeOnboarding() { defaults.set(QStringLiteral("hasCompletedOnboarding"), true); }
    void signIn(const QString& email)
    {
        secrets.add(QStringLiteral(QUENZA_APP_ID), QStringLiteral("session-token"), "token-1");
        defaults.set(QStringLiteral("accountEmail"), email);
    }
    void useCustomService()
    {
        defaults.set(QStringLiteral("useCustomBackend"), true);
        defaults.set(QStringLiteral("apiBaseURL"), server.url().toString());
        defaults.set(QStringLiteral("modelName"), QStringLiteral("test-model"));
    }
    // The focused element's selection, as accessibility reports it.
    std::shared_ptr<FakeAccessibleElement> select(const QString& text, std::optional<bool> editable)
    {
        auto element = std::make_shared<FakeAccessibleElement>();
        element->selected = text;
        element->bounds = QRectF(100, 100, 200, 20);
        // A text range without a settable value reads as not editable; neither as undetermined.
        if (editable)
            element->range = TextRange{0, text.size()};
        element->valueSettable = editable.value_or(false);
        platform.accessibility.focused = [element] { return element; };
        return element;
    }

    TemporaryXdgHome home;
    InMemorySecretStore secrets;
    ScopedKeychainBackend keychain{secrets};
    UserDefaults defaults;
    LocalHttpServer server;
    QNetworkAccessManager network;
    FakeAppPlatform platform;
    LogCapture log;
    QStringList themes;
    int onboardingShown = 0;
    std::function<void()> finishOnboarding;

private:
    std::unique_ptr<AppCoordinator> m_coordinator;
};

} // namespace quenza::test
