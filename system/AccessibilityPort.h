#pragma once

#include "system/AccessibleElement.h"
#include "system/RunningApplication.h"

#include <memory>
#include <optional>

namespace quenza {

// The desktop's accessibility interface as the selection capture uses it.
class AccessibilityPort {
public:
    virtual ~AccessibilityPort() = default;

    // The element with the keyboard focus, read anew at each call; none without one.
    virtual std::shared_ptr<AccessibleElement> focusedElement() = 0;
    // The application whose window is active; none when none is.
    virtual std::optional<RunningApplication> frontmostApplication() = 0;
    // Asks the application to expose its accessibility tree in full; true on success.
    virtual bool enableManualAccessibility(const RunningApplication& application) = 0;
    // How long ago some program last reported a focus change; none when unknown.
    virtual std::optional<double> secondsSinceFocusChange() const { return std::nullopt; }
    // An editable text element of the active window with a non-empty selection; none when the
    // window holds none.
    virtual std::shared_ptr<AccessibleElement> editableTextWithSelection() { return nullptr; }
    // Whether the focus is with an element that does not tell of it: within the last `seconds`
    // only elements that had not told of gaining the focus told of losing it, and the one that
    // last told of gaining it had lost it before. Such a program (a GTK 4 field) will not tell of
    // the focus coming back after a hot key's grab either. False when unknown.
    virtual bool focusIsWithUnannouncedElement(double seconds) const
    {
        (void)seconds;
        return false;
    }
};

} // namespace quenza
