#pragma once

#include "system/AccessibilityPort.h"

#include <memory>

namespace quenza {

// Accessibility through AT-SPI 2. The focused element is followed from focus events and
// confirmed by its focused state; every call has a short time-out, and an application that
// lets one run out is asked nothing more during that read.
class AtspiAccessibility final : public AccessibilityPort {
public:
    AtspiAccessibility();
    ~AtspiAccessibility() override;

    std::shared_ptr<AccessibleElement> focusedElement() override;
    std::optional<RunningApplication> frontmostApplication() override;
    // Switches accessibility on for the whole session (applications then expose their trees).
    bool enableManualAccessibility(const RunningApplication& application) override;

    struct Private;

private:
    std::unique_ptr<Private> d;
};

} // namespace quenza
