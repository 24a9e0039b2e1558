#pragma once

#include <QPalette>
#include <QString>

namespace quenza {

class DesktopColorScheme;

// Application-wide appearance and the restart after a change of interface language.
namespace AppEnvironment {

// "light" and "dark" (exact) set that palette on the Fusion style; any other text follows the
// desktop's preference, also when it changes later.
void applyTheme(const QString& theme);
void applyTheme(const QString& theme, DesktopColorScheme& desktop);

QPalette lightPalette();
QPalette darkPalette();

// Starts this program again 0.4 s from now, detached, and asks the application to quit, even
// when the new instance could not be started.
void relaunch();
// The same for another program; returns whether the delayed start was handed to the shell.
bool relaunch(const QString& programPath);

} // namespace AppEnvironment

} // namespace quenza
