#pragma once

#include "app/AppPlatform.h"

#include <memory>

namespace quenza {

class LinuxDesktop;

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

    bool isAccessibilityTrusted() override;
    void promptForAccessibility() override;
    void openAccessibilitySettings() override;

    bool screenCaptureAllowed() override;
    void requestScreenCapture() override;
    void openScreenRecordingSettings() override;

    UrlOpener urlOpener() override;

private:
    std::unique_ptr<LinuxDesktop> m_desktop;
};

} // namespace quenza
