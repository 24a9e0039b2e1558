#pragma once

#include "system/Voice.h"

#include <optional>

namespace quenza {

// One text handed to a speech engine.
struct SpeechUtterance {
    QString text;
    // The text's language (BCP-47, such as "ja-JP"): without a voice the engine speaks with one
    // of its own for it.
    QString language;
    // None: the engine chooses the voice for the language.
    std::optional<Voice> voice;
    // On the 0 to 1 scale whose middle, SpeechService::defaultRate, is the normal speed.
    float rate = 0.5F;
};

} // namespace quenza
