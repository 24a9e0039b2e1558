#pragma once

#include <QtGlobal>

namespace quenza {

// Prompt and completion token counts reported for one request.
struct TokenUsage {
    qint64 promptTokens = 0;
    qint64 completionTokens = 0;

    friend bool operator==(const TokenUsage&, const TokenUsage&) = default;
};

} // namespace quenza
