#pragma once

#include <QString>

namespace quenza {

// Launch at login through an XDG autostart entry of this program.
namespace LoginItemManager {

// Adds (true) or removes (false) the autostart entry; on failure writes one plain log line and
// returns false.
bool set(bool enabled);
bool isEnabled();

// "<XDG config folder>/autostart/<application identifier>.desktop".
QString autostartFilePath();
// The entry that starts the given program.
QByteArray desktopEntry(const QString& programPath);

} // namespace LoginItemManager

} // namespace quenza
