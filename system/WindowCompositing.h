#pragma once

namespace quenza::WindowCompositing {

// Whether a compositing manager draws translucent windows on this display. Without one, the
// transparent parts of a window show black, so shaped windows cut themselves with a mask.
bool isActive();

} // namespace quenza::WindowCompositing
