#pragma once

#include "system/DesktopPorts.h"

#include <QString>

namespace quenza {

// Writes a text into the application that had the focus when the panel opened, by a
// synthetic paste, and puts the clipboard's earlier contents back afterwards.
namespace TextInsertionService {

// Returns at once; the paste and the restore happen later on the GUI thread.
void insertViaPaste(const QString& text, const DesktopPorts& ports);

// The object name of an insertion still under way (a child of the application until it has
// given the user's clipboard back).
inline constexpr QLatin1String pasteJobName{"quenza-paste-job"};

} // namespace TextInsertionService

} // namespace quenza
