#pragma once

#include "app/AppPlatform.h"

#include <memory>

namespace quenza {

class DesktopAccessibilityPermission;
class LinuxDesktop;
class PortalColorScheme;
class PortalMotionPreference;
class ShellRelaunchCommand;
class XdgAutostartEntry;

// The Linux desktop's adapters: xcb, AT-SPI, Qt TextToSpeech, PocketSphinx, Tesseract and the
// screenshot overlay or portal. Heavy engines load on first use, not here.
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

    DesktopColorScheme& colorScheme() override;
    RelaunchCommand& relaunchCommand() override;
    LaunchAtLogin& launchAtLogin() override;

private:
    std::unique_ptr<LinuxDesktop> m_desktop;
    std::unique_ptr<DesktopAccessibilityPermission> m_accessibility;
    std::unique_ptr<PortalMotionPreference> m_motion;
    std::unique_ptr<PortalColorScheme> m_colorScheme;
    std::unique_ptr<ShellRelaunchCommand> m_relaunch;
    std::unique_ptr<XdgAutostartEntry> m_autostart;
};

} // namespace quenza
