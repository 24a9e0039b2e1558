#pragma once

#include <QtGlobal>

namespace quenza {
class AudioInput;
inline constexpr char makeMicrophoneInputSymbol[] = "quenzaMakeMicrophoneInput";
} // namespace quenza

// The entry of the microphone module: the system's default input through Qt Multimedia, which
// the caller owns.
extern "C" Q_DECL_EXPORT quenza::AudioInput* quenzaMakeMicrophoneInput();
