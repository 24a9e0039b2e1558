#pragma once

#include <QIcon>

namespace quenza {

// The tray's "Q": the installed symbolic icon when the theme has it, else a white letter on a
// blue disc, drawn here, which reads on light and dark panels alike.
namespace TrayIconArtwork {

QIcon icon();
QIcon drawn();

} // namespace TrayIconArtwork

} // namespace quenza
