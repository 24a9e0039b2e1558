#include "app/AppCoordinator.h"
#include "app/InstanceCommand.h"
#include "app/LinuxAppPlatform.h"
#include "app/QuenzaApp.h"
#include "app/SingleInstance.h"
#include "core/ServiceUrl.h"
#include "i18n/Translations.h"
#include "settings/InterfaceLanguage.h"
#include "settings/KeychainStore.h"
#include "settings/Preferences.h"
#include "settings/UserDefaults.h"
#include "system/Log.h"
#include "system/RelaunchCommand.h"
#include "system/linux/JournalLogWriter.h"
#include "system/linux/TerminationRequests.h"

#include <QApplication>
#include <QNetworkAccessManager>

using namespace quenza;

namespace {

// The double-Shift monitor, the hot key and the synthetic keys are X11's: on a Wayland session
// the program runs on XWayland unless the user chose a platform.
void preferXcb()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

int main(int argc, char* argv[])
{
    preferXcb();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quenza"));
    QApplication::setApplicationVersion(QStringLiteral(QUENZA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quenza"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Started from a terminal (scripts/run), the log goes there instead of the journal.
    Log::installMessageHandler(qEnvironmentVariableIsSet("QUENZA_LOG_TO_TERMINAL")
                                   ? std::make_unique<JournalLogWriter>(QString())
                                   : std::make_unique<JournalLogWriter>());

    const QStringList arguments = application.arguments().mid(1);
    InstanceCommand::hideURLs(argc, argv);
    // A restart finds the old instance still ending; what it starts itself is an ordinary start.
    const bool relaunched = qEnvironmentVariableIsSet(RelaunchCommand::relaunchedVariable);
    qunsetenv(RelaunchCommand::relaunchedVariable);
    SingleInstance instance;
    if (!instance.becomePrimary(relaunched ? std::chrono::seconds(5) : std::chrono::seconds(0)))
        return instance.sendToPrimary(arguments, std::chrono::seconds(3)) ? 0 : 1;

    UserDefaults defaults(UserDefaults::standardFilePath());
    const QString language = InterfaceLanguage::resolve(Preferences::appLanguage.read(defaults),
                                                        InterfaceLanguage::systemLanguages());
    const QString translation = InterfaceLanguage::translationCode(language);
    if (!translation.isEmpty())
        Translations::install(application, translation);

    QNetworkAccessManager network;
    LinuxAppPlatform platform;
    KeychainStore::setBackend(platform.secretStore());
    AppCoordinator::Options options;
    options.cloudBaseURL = ServiceUrl::cloudBase();
    options.updateFeedURL = ServiceUrl::updateFeed();
    AppCoordinator coordinator(platform, defaults, network, options);
    QuenzaApp app(coordinator);

    const auto quit = [&coordinator] {
        coordinator.prepareToQuit();
        QApplication::quit();
    };
    QObject::connect(&app, &QuenzaApp::quitRequested, &application, quit);
    QObject::connect(&coordinator, &AppCoordinator::quitRequested, &application, quit);
    TerminationRequests::install(&application, quit);
    QObject::connect(&instance, &SingleInstance::argumentsReceived, &app, &QuenzaApp::handleArguments);

    app.start();
    if (!arguments.isEmpty())
        app.handleArguments(arguments);
    return QApplication::exec();
}
