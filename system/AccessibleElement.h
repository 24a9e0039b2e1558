#pragma once

#include "system/RunningApplication.h"
#include "system/TextRange.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

namespace quenza {

// One element of an application's accessibility tree. Every read that fails, or that the
// element does not support, gives none (or false); no read reports an error.
class AccessibleElement {
public:
    // The roles and subroles that mark a text input whatever its other signals say.
    enum class InputRole { None, TextField, TextArea, ComboBox };
    enum class InputSubrole { None, SecureTextField, SearchField };

    virtual ~AccessibleElement() = default;

    // The platform's own names, for diagnostics; empty when it has none.
    virtual QString role() const = 0;
    virtual QString subrole() const = 0;
    virtual InputRole inputRole() const = 0;
    virtual InputSubrole inputSubrole() const = 0;

    virtual bool isValueSettable() const = 0;
    virtual bool isSelectedTextSettable() const = 0;
    virtual std::optional<TextRange> selectedTextRange() const = 0;
    virtual std::optional<std::int64_t> numberOfCharacters() const = 0;
    virtual std::optional<std::int64_t> insertionPointLineNumber() const = 0;

    virtual std::optional<QString> selectedText() const = 0;
    // Screen rectangle, origin top left, in the desktop's logical points.
    virtual std::optional<QRectF> boundsForRange(const TextRange& range) const = 0;
    virtual std::optional<QPointF> position() const = 0;
    virtual std::optional<QSizeF> size() const = 0;

    // The names of everything the element reports, in its order; empty when unreadable.
    virtual QStringList attributeNames() const = 0;
    virtual std::optional<RunningApplication> application() const = 0;
    // A terminal takes Control+C as an interrupt, not as copy.
    virtual bool isTerminal() const { return false; }
};

} // namespace quenza
