#pragma once

#include "system/KeyEvent.h"

#include <functional>

namespace quenza {

// A listen-only feed of every key event of the desktop: it never grabs, delays or
// swallows a key. Events arrive on the GUI thread.
class KeyEventSource {
public:
    using Sink = std::function<void(const KeyEvent&)>;

    virtual ~KeyEventSource() = default;

    // Starts delivering events to sink; false when the desktop refuses (nothing changes then).
    virtual bool start(Sink sink) = 0;
    // Delivers events again after the platform disabled the source.
    virtual void reenable() = 0;
};

} // namespace quenza
