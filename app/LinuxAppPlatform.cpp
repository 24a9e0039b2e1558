#include "app/LinuxAppPlatform.h"

#include "system/SpeechInputService.h"
#include "system/linux/DesktopAccessibilityPermission.h"
#include "system/linux/DesktopScreenCapture.h"
#include "system/linux/LinuxDesktop.h"
#include "system/linux/LinuxDictationPermissions.h"
#include "system/linux/MicrophoneModuleInput.h"
#include "system/linux/PocketSphinxModuleProvider.h"
#include "system/linux/PortalMotionPreference.h"
#include "system/linux/QtSpeechEngine.h"
#include "system/linux/SpeechDispatcherEngine.h"
#include "system/linux/TesseractModuleRecognizer.h"

namespace quenza {

LinuxAppPlatform::LinuxAppPlatform()
    : m_desktop(std::make_unique<LinuxDesktop>()),
      m_accessibility(std::make_unique<DesktopAccessibilityPermission>())
{
}

LinuxAppPlatform::~LinuxAppPlatform() = default;

DesktopPorts LinuxAppPlatform::desktop()
{
    return m_desktop->ports();
}

KeyEventSource& LinuxAppPlatform::keyEvents()
{
    return m_desktop->keyEvents();
}

HotKeyGrabber& LinuxAppPlatform::hotKeys()
{
    return m_desktop->hotKeys();
}

std::unique_ptr<SpeechEngine> LinuxAppPlatform::makeSpeechEngine()
{
    if (auto speechDispatcher = SpeechDispatcherEngine::open())
        return speechDispatcher;
    return std::make_unique<QtSpeechEngine>(QStringList{QStringLiteral("flite")});
}

std::unique_ptr<SpeechInputService> LinuxAppPlatform::makeSpeechInput()
{
    return std::make_unique<SpeechInputService>(std::make_unique<LinuxDictationPermissions>(),
                                                std::make_unique<MicrophoneModuleInput>(),
                                                std::make_shared<PocketSphinxModuleProvider>());
}

std::unique_ptr<ScreenCaptureTool> LinuxAppPlatform::makeScreenCapture()
{
    return std::make_unique<DesktopScreenCapture>();
}

std::shared_ptr<TextRecognizer> LinuxAppPlatform::makeTextRecognizer()
{
    return std::make_shared<TesseractModuleRecognizer>();
}

AccessibilityPermission& LinuxAppPlatform::accessibilityPermission()
{
    return *m_accessibility;
}

MotionPreference& LinuxAppPlatform::motion()
{
    if (!m_motion)
        m_motion = std::make_unique<PortalMotionPreference>();
    return *m_motion;
}

bool LinuxAppPlatform::screenCaptureAllowed()
{
    // X11 lets any client read the screen; on Wayland the portal asks at each capture.
    return true;
}

void LinuxAppPlatform::requestScreenCapture() {}

void LinuxAppPlatform::openScreenRecordingSettings()
{
    // Reading the screen needs no permission on X11, and the portal asks by itself on Wayland.
}

UrlOpener LinuxAppPlatform::urlOpener()
{
    return desktopUrlOpener();
}

WindowSystem LinuxAppPlatform::windowSystem()
{
    return m_desktop->windowSystem();
}

DesktopColorScheme& LinuxAppPlatform::colorScheme()
{
    return m_desktop->colorScheme();
}

RelaunchCommand& LinuxAppPlatform::relaunchCommand()
{
    return m_desktop->relaunchCommand();
}

LaunchAtLogin& LinuxAppPlatform::launchAtLogin()
{
    return m_desktop->launchAtLogin();
}

SecretStore& LinuxAppPlatform::secretStore()
{
    return m_desktop->secretStore();
}

} // namespace quenza
