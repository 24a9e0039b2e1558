#pragma once

#include "system/WindowCompositing.h"

namespace quenza {

// Asks the X server whether a compositing manager owns the first screen's manager selection;
// Wayland compositors always composite, other platforms count as not composited.
class X11WindowCompositing final : public WindowCompositing {
public:
    bool isActive() const override;
};

} // namespace quenza
