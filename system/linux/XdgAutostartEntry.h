#pragma once

#include "system/LaunchAtLogin.h"

#include <QByteArray>

namespace quenza {

// Launch at login through an XDG autostart entry of this application.
class XdgAutostartEntry : public LaunchAtLogin {
public:
    std::expected<void, QString> enable(const QString& programPath) override;
    std::expected<void, QString> disable() override;
    bool isEnabled() const override;

    // "<XDG config folder>/autostart/<application identifier>.desktop".
    static QString filePath();
    // The entry that starts the given program.
    static QByteArray desktopEntry(const QString& programPath);
};

} // namespace quenza
