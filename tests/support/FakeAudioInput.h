#pragma once

#include "system/AudioInput.h"

#include <optional>

namespace quenza {

// A microphone the test feeds by hand.
class FakeAudioInput : public AudioInput {
public:
    // When set, start() fails with this description.
    std::optional<QString> startError;
    int tapFrames = 0;
    int startCount = 0;
    int stopCount = 0;

    void installTap(int bufferFrames, Tap tap) override
    {
        tapFrames = bufferFrames;
        m_tap = std::move(tap);
    }
    void removeTap() override { m_tap = nullptr; }
    std::expected<void, QString> start() override
    {
        ++startCount;
        if (startError)
            return std::unexpected(*startError);
        m_running = true;
        return {};
    }
    void stop() override
    {
        ++stopCount;
        m_running = false;
    }
    bool isRunning() const override { return m_running; }
    bool hasTap() const { return static_cast<bool>(m_tap); }

    // Hands a buffer to the tap, as the audio thread would while running.
    void feed(const AudioBuffer& buffer)
    {
        if (m_running && m_tap)
            m_tap(buffer);
    }

private:
    Tap m_tap;
    bool m_running = false;
};

} // namespace quenza
