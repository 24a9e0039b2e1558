#pragma once

#include <QString>

#include <optional>

namespace quenza {

// One report of a recognition task.
struct SpeechRecognitionResult {
    // The best transcription so far; none when the report carries no result.
    std::optional<QString> text;
    bool isFinal = false;
    // A user-visible description of a failure.
    std::optional<QString> error;
};

} // namespace quenza
