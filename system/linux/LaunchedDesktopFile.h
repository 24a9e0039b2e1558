#pragma once

#include <QString>

namespace quenza::LaunchedDesktopFile {

// A program's desktop file id from the launcher's note in its environment; empty when there is
// none.
QString idOf(unsigned pid);

} // namespace quenza::LaunchedDesktopFile
