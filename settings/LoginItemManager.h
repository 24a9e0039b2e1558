#pragma once

namespace quenza {

class LaunchAtLogin;

// Launch at login of this program, through the desktop's record of it.
class LoginItemManager {
public:
    explicit LoginItemManager(LaunchAtLogin& launchAtLogin);

    // Adds (true) or removes (false) this program's record; on failure writes one plain log line
    // and returns false.
    bool set(bool enabled);
    bool isEnabled() const;

private:
    LaunchAtLogin& m_launchAtLogin;
};

} // namespace quenza
