#pragma once

namespace quenza {

// Whether a compositing manager draws translucent windows on this display. Without one, the
// transparent parts of a window show black, so shaped windows cut themselves with a mask.
class WindowCompositing {
public:
    virtual ~WindowCompositing() = default;

    virtual bool isActive() const = 0;
};

} // namespace quenza
