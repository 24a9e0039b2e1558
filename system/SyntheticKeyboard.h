#pragma once

namespace quenza {

// Posts the copy and paste key combinations to the application with the keyboard focus.
class SyntheticKeyboard {
public:
    virtual ~SyntheticKeyboard() = default;

    // Whether the user still holds a key (the hot key's modifiers or its letter); a synthetic
    // shortcut sent meanwhile would reach the application combined with it.
    virtual bool modifiersHeld() const = 0;
    virtual bool sendCopy() = 0;
    virtual bool sendPaste() = 0;
    // Terminals take Control+C as an interrupt: they copy with Control+Shift+C and paste the
    // primary selection with Shift+Insert.
    virtual bool sendTerminalCopy() = 0;
    virtual bool sendTerminalPaste() = 0;
};

} // namespace quenza
