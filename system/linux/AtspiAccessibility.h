#pragma once

#include "system/AccessibilityPort.h"

#include <memory>

namespace quenza {

// Accessibility through AT-SPI 2. The focused element is the newest of the recent focus events
// that still reports its focused state, else the one a search of the active windows finds;
// every call has a short time-out, and an application that lets one run out is asked nothing
// more during that read.
class AtspiAccessibility final : public AccessibilityPort {
public:
    AtspiAccessibility();
    ~AtspiAccessibility() override;

    std::shared_ptr<AccessibleElement> focusedElement() override;
    std::optional<RunningApplication> frontmostApplication() override;
    // The session's accessibility switch is the user's stored setting: a capture leaves it as
    // it is and reports that nothing changed.
    bool enableManualAccessibility(const RunningApplication& application) override;
    std::optional<double> secondsSinceFocusChange() const override;
    std::shared_ptr<AccessibleElement> editableTextWithSelection() override;
    bool focusIsWithUnannouncedElement(double seconds) const override;

    struct Private;

private:
    std::unique_ptr<Private> d;
};

} // namespace quenza
