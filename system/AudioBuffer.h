#pragma once

#include <cstdint>
#include <vector>

namespace quenza {

// Microphone samples: signed 16-bit, mono, at AudioInput::sampleRate.
using AudioBuffer = std::vector<std::int16_t>;

} // namespace quenza
