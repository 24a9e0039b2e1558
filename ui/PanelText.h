#pragma once

#include <QString>

namespace quenza::PanelText {

// Key hints are written with the Command-key glyph in the source texts; this desktop's primary
// modifier is Control, and the untranslated Chinese interface must say so too.
QString withDesktopKeys(QString text);

} // namespace quenza::PanelText
