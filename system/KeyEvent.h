#pragma once

namespace quenza {

// One keyboard event as the double-Shift rule reads it.
struct KeyEvent {
    enum class Type {
        KeyDown,        // a press of a key that is not a modifier
        FlagsChanged,   // a press or release of a modifier key
        SourceDisabled, // the platform stopped delivering events to the source
        Other,
    };

    Type type = Type::Other;
    bool isShiftKey = false; // the key is the left or the right Shift
    bool shiftDown = false;  // a Shift key is down after this event
};

} // namespace quenza
