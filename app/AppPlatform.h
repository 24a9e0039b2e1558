#pragma once

#include "settings/UrlOpener.h"
#include "system/DesktopPorts.h"
#include "system/WindowSystem.h"

#include <memory>

namespace quenza {

class AccessibilityPermission;
class DesktopColorScheme;
class LaunchAtLogin;
class RelaunchCommand;
class HotKeyGrabber;
class KeyEventSource;
class MotionPreference;
class ScreenCaptureTool;
class SpeechEngine;
class SpeechInputService;
class TextRecognizer;

// What the coordinator needs of the desktop it runs on. The Linux one builds the real
// adapters; tests hand in fakes, so the wiring runs without a desktop.
class AppPlatform {
public:
    virtual ~AppPlatform() = default;

    // Capture and insertion work through these; they live as long as the platform.
    virtual DesktopPorts desktop() = 0;
    virtual KeyEventSource& keyEvents() = 0;
    virtual HotKeyGrabber& hotKeys() = 0;

    virtual std::unique_ptr<SpeechEngine> makeSpeechEngine() = 0;
    virtual std::unique_ptr<SpeechInputService> makeSpeechInput() = 0;
    virtual std::unique_ptr<ScreenCaptureTool> makeScreenCapture() = 0;
    virtual std::shared_ptr<TextRecognizer> makeTextRecognizer() = 0;

    virtual AccessibilityPermission& accessibilityPermission() = 0;
    // The desktop's animation preference; made on first use.
    virtual MotionPreference& motion() = 0;

    virtual bool screenCaptureAllowed() = 0;
    virtual void requestScreenCapture() = 0;
    virtual void openScreenRecordingSettings() = 0;

    virtual UrlOpener urlOpener() = 0;
    // For the card windows, the panel and its popovers; it lives as long as the platform.
    virtual WindowSystem windowSystem() = 0;

    // For the application environment and the settings window's desktop actions.
    virtual DesktopColorScheme& colorScheme() = 0;
    virtual RelaunchCommand& relaunchCommand() = 0;
    virtual LaunchAtLogin& launchAtLogin() = 0;
};

} // namespace quenza
