#pragma once

#include "system/WindowHints.h"

namespace quenza {

// Writes the EWMH state and desktop properties on Qt's own X connection; does nothing off X11.
class X11WindowHints final : public WindowHints {
public:
    void setBeforeMapping(QWindow& window, bool allDesktops) override;
};

} // namespace quenza
