#pragma once

#include "core/LoadableModule.h"
#include "system/AudioInput.h"

#include <memory>

namespace quenza {

// The microphone through Qt Multimedia, from the module that holds it: Qt Multimedia loads at
// the first dictation, not at start. Without the module the microphone does not start.
class MicrophoneModuleInput final : public AudioInput {
public:
    explicit MicrophoneModuleInput(const QString& moduleFolder = LoadableModule::programFolder());
    ~MicrophoneModuleInput() override;

    void installTap(int bufferFrames, Tap tap) override;
    void removeTap() override;
    std::expected<void, QString> start() override;
    void stop() override;
    bool isRunning() const override;

private:
    AudioInput* input();

    LoadableModule m_module;
    bool m_loaded = false;
    std::unique_ptr<AudioInput> m_input;
};

} // namespace quenza
