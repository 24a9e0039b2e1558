#pragma once

namespace quenza {

// The desktop permissions the double-Shift monitor, the capture and the insertion need.
namespace PermissionsManager {

// Accessibility is reachable and switched on for the session, and the display lets the
// program watch and post key events.
bool isAccessibilityTrusted();
// Switches accessibility on for the session where the desktop allows it; returns the trust.
bool requestAccessibilityTrust();

// Open the desktop's settings for these permissions; nothing when it has none.
void openAccessibilitySettings();
void openScreenRecordingSettings();

} // namespace PermissionsManager

} // namespace quenza
