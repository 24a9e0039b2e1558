#pragma once

#include "system/FocusDiag.h"

#include <QRectF>
#include <QString>

#include <optional>

namespace quenza {

// What one capture found: the selected text (empty when none), where it lies on the screen
// (origin top left), whether the focused element takes text, and its diagnostic record.
struct Selection {
    QString text;
    std::optional<QRectF> screenRect;
    std::optional<bool> focusedEditable;
    std::optional<FocusDiag> diag;
};

} // namespace quenza
