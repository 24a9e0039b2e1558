#pragma once

#include "app/AppPlatform.h"

#include <memory>

namespace quenza {

class DesktopAccessibilityPermission;
class LinuxDesktop;
class PortalMotionPreference;
class SecretStore;

// The Linux desktop's adapters: xcb, AT-SPI, speech-dispatcher (flite through Qt TextToSpeech
// without it), PocketSphinx, Tesseract and the screenshot overlay or portal. The desktop's
// adapters are the ones `LinuxDesktop` makes. Heavy engines load on first use, not here.
class LinuxAppPlatform final : public AppPlatform {
public:
    LinuxAppPlatform();
    ~LinuxAppPlatform() override;

    DesktopPorts desktop() override;
    KeyEventSource& keyEvents() override;
    HotKeyGrabber& hotKeys() override;

    std::unique_ptr<SpeechEngine> makeSpeechEngine() override;
    std::unique_ptr<SpeechInputService> makeSpeechInput() override;
    std::unique_ptr<ScreenCaptureTool> makeScreenCapture() override;
    std::shared_ptr<TextRecognizer> makeTextRecognizer() override;

    AccessibilityPermission& accessibilityPermission() override;
    MotionPreference& motion() override;

    bool screenCaptureAllowed() override;
    void requestScreenCapture() override;
    void openScreenRecordingSettings() override;

    UrlOpener urlOpener() override;
    WindowSystem windowSystem() override;

    DesktopColorScheme& colorScheme() override;
    RelaunchCommand& relaunchCommand() override;
    LaunchAtLogin& launchAtLogin() override;

    // The desktop's secret store, for the keychain items.
    SecretStore& secretStore();

private:
    std::unique_ptr<LinuxDesktop> m_desktop;
    std::unique_ptr<DesktopAccessibilityPermission> m_accessibility;
    std::unique_ptr<PortalMotionPreference> m_motion;
};

} // namespace quenza
