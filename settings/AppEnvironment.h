#pragma once

#include <QMetaObject>
#include <QPalette>
#include <QString>

#include <functional>

namespace quenza {

class DesktopColorScheme;
class RelaunchCommand;

// Application-wide appearance and the restart after a change of interface language.
class AppEnvironment {
public:
    // `quit`: the program's own way of ending (it stops what must be stopped first);
    // QCoreApplication::quit() when none is given.
    AppEnvironment(DesktopColorScheme& desktop, RelaunchCommand& relaunchCommand,
                   std::function<void()> quit = {});
    ~AppEnvironment();
    AppEnvironment(const AppEnvironment&) = delete;
    AppEnvironment& operator=(const AppEnvironment&) = delete;

    // "light" and "dark" (exact) set that palette on the Fusion style; any other text follows the
    // desktop's preference, also when it changes later.
    void applyTheme(const QString& theme);

    static QPalette lightPalette();
    static QPalette darkPalette();

    // Starts this program again 0.4 s from now, detached, and quits, even when the new instance
    // could not be started.
    void relaunch();
    // The same for another program; returns whether the delayed start was handed to the desktop.
    bool relaunch(const QString& programPath);

private:
    DesktopColorScheme& m_desktop;
    RelaunchCommand& m_relaunchCommand;
    std::function<void()> m_quit;
    QMetaObject::Connection m_following;
};

} // namespace quenza
