#pragma once

#include "system/ClipboardContents.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace quenza {

// The desktop's clipboard as the capture, the insertion and the panel's copy see it.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    // The plain text on the clipboard; none when it offers no text.
    virtual std::optional<QString> text() const = 0;
    // Replaces the whole clipboard with one text.
    virtual void setText(const QString& text) = 0;

    // Every format with data, in order; formats that give no data are left out.
    virtual ClipboardContents backup() const = 0;
    // Clears the clipboard and, unless contents is empty, puts contents back on it.
    virtual void restore(const ClipboardContents& contents) = 0;

    // Grows by at least one each time the clipboard's content changes hands.
    virtual std::uint64_t changeCount() const = 0;
    // How often other applications have read what this one last wrote.
    virtual std::uint64_t readCount() const = 0;
    // Whether the clipboard still holds what this application last wrote.
    virtual bool holdsLastWrite() const = 0;
};

} // namespace quenza
