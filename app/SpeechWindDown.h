#pragma once

#include <chrono>

namespace quenza {

class SpeechService;

// The wait before quitting: some speech engines crash when destroyed while they speak, so
// read-aloud is stopped and the engine given a moment to say it stopped.
class SpeechWindDown {
public:
    static constexpr std::chrono::milliseconds defaultLimit{500};

    // Returns at once when nothing speaks; otherwise once the engine stopped, or after `limit`.
    static void stopAndSettle(SpeechService& speech, std::chrono::milliseconds limit = defaultLimit);
};

} // namespace quenza
