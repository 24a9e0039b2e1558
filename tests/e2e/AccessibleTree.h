#pragma once

#include <QString>
#include <QStringList>

namespace quenza::test {

// What a running program shows through AT-SPI, read as a user's screen reader would.
namespace AccessibleTree {

// The names and texts of every object of the application's visible windows, depth first.
QStringList texts(const QString& applicationName);
// Presses the first object whose name is `name` (its first action); false when none.
bool press(const QString& applicationName, const QString& name);

} // namespace AccessibleTree

} // namespace quenza::test
