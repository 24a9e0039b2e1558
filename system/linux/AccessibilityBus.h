#pragma once

namespace quenza::AccessibilityBus {

// The session's accessibility bus (org.a11y.Bus) answers.
bool isReachable();
// Accessibility is switched on for the session (org.a11y.Status.IsEnabled).
bool isEnabled();
// Switches it on; true when the session took the change.
bool enable();

} // namespace quenza::AccessibilityBus
