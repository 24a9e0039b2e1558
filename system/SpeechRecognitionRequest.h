#pragma once

#include "system/AudioBuffer.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace quenza {

// The audio of one dictation session, handed from the audio thread to the recognizer's
// thread. Safe to use from any thread.
class SpeechRecognitionRequest {
public:
    bool shouldReportPartialResults = true;
    bool requiresOnDeviceRecognition = false;

    // Ignored once the audio has ended.
    void append(const AudioBuffer& buffer);
    void endAudio();
    bool hasEnded() const;

    // Blocks until a buffer is there (true) or the audio has ended and every buffer was
    // taken (false).
    bool waitForBuffer(AudioBuffer& buffer);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<AudioBuffer> m_buffers;
    bool m_ended = false;
};

} // namespace quenza
