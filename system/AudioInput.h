#pragma once

#include "system/AudioBuffer.h"

#include <QString>

#include <expected>
#include <functional>

namespace quenza {

// The microphone as an audio engine with one tap. Buffers reach the tap on whichever thread
// the source produces them; the tap only hands them on.
class AudioInput {
public:
    static constexpr int sampleRate = 16000;

    using Tap = std::function<void(const AudioBuffer&)>;

    virtual ~AudioInput() = default;

    // Replaces any tap; `tap` receives buffers of `bufferFrames` frames while running.
    virtual void installTap(int bufferFrames, Tap tap) = 0;
    virtual void removeTap() = 0;
    // The error is a user-visible description.
    virtual std::expected<void, QString> start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};

} // namespace quenza
