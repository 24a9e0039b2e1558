#pragma once

#include <QString>

#include <expected>

namespace quenza {

// The desktop's record that starts a program when the user logs in.
class LaunchAtLogin {
public:
    virtual ~LaunchAtLogin() = default;

    // Starts the given program at each login from now on; the reason on failure.
    virtual std::expected<void, QString> enable(const QString& programPath) = 0;
    // Succeeds also when nothing was recorded.
    virtual std::expected<void, QString> disable() = 0;
    virtual bool isEnabled() const = 0;
};

} // namespace quenza
