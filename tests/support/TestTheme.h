#pragma once

#include "settings/AppEnvironment.h"
#include "support/FakeDesktopColorScheme.h"
#include "support/FakeRelaunchCommand.h"

#include <QString>

namespace quenza::test {

// Applies the light or dark palette as the program does, over a desktop that never changes.
class TestTheme {
public:
    void apply(const QString& theme) { m_environment.applyTheme(theme); }
    AppEnvironment& environment() { return m_environment; }

private:
    FakeDesktopColorScheme m_desktop;
    FakeRelaunchCommand m_relaunch;
    AppEnvironment m_environment{m_desktop, m_relaunch};
};

} // namespace quenza::test
