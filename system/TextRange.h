#pragma once

#include <cstdint>

namespace quenza {

// A range of characters in an accessible text; length 0 is the caret.
struct TextRange {
    std::int64_t start = 0;
    std::int64_t length = 0;
};

} // namespace quenza
