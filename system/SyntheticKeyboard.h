#pragma once

namespace quenza {

// Posts the copy and paste key combinations to the application with the keyboard focus.
class SyntheticKeyboard {
public:
    virtual ~SyntheticKeyboard() = default;

    // Whether the user still holds a modifier key; a synthetic shortcut sent meanwhile would
    // reach the application combined with it.
    virtual bool modifiersHeld() const = 0;
    virtual bool sendCopy() = 0;
    virtual bool sendPaste() = 0;
};

} // namespace quenza
