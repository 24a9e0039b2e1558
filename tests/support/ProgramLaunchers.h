#pragma once

#include "support/DesktopProgram.h"

#include <QString>

namespace quenza::test {

// The real programs the capture is tried in, each started as the tests and benchmarks need it:
// a throwaway profile, no network, accessibility on the way the program takes it. Each returns
// false when the program did not show its window in time.
namespace ProgramLaunchers {

bool installed(const char* program);

bool startGtk3Entry(DesktopProgram& entry, const QString& text);
// Also gives the window a small size away from the screen's corner.
bool startGtk4Editor(DesktopProgram& editor, const QString& file);
bool startChromium(DesktopProgram& browser, const QString& page);
bool startFirefox(DesktopProgram& browser, const QString& page);
bool startWriter(DesktopProgram& writer);
bool startCalc(DesktopProgram& calc);
bool startAbiWord(DesktopProgram& abiword, const QString& file);
// GNU Emacs under X, without the user's init file, with the selection replaced by what is
// pasted over it as many set it up.
bool startEmacs(DesktopProgram& emacs, const QString& file);

} // namespace ProgramLaunchers

} // namespace quenza::test
