#pragma once

#include <QString>

namespace quenza {

// An application of the desktop as the selection capture names it.
struct RunningApplication {
    QString name;       // shown to people; may be empty
    QString identifier; // the desktop's stable id of the program; may be empty
};

} // namespace quenza
