#pragma once

#include "system/Voice.h"

#include <optional>

namespace quenza {

// One text handed to a speech engine.
struct SpeechUtterance {
    QString text;
    // None: the engine speaks with its default voice.
    std::optional<Voice> voice;
    // On the 0 to 1 scale whose middle, SpeechService::defaultRate, is the normal speed.
    float rate = 0.5F;
};

} // namespace quenza
