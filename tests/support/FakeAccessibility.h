#pragma once

#include "system/AccessibilityPort.h"

#include <functional>

namespace quenza::test {

// Accessibility whose focused element is whatever `focused` gives at each read.
struct FakeAccessibility final : AccessibilityPort {
    std::function<std::shared_ptr<AccessibleElement>()> focused = [] { return nullptr; };
    std::optional<RunningApplication> front =
        RunningApplication{QStringLiteral("Editor"), QStringLiteral("org.example.Editor")};
    bool manualAccessibilityWorks = true;
    int focusReads = 0;

    std::shared_ptr<AccessibleElement> focusedElement() override
    {
        ++focusReads;
        return focused();
    }
    std::optional<RunningApplication> frontmostApplication() override { return front; }
    bool enableManualAccessibility(const RunningApplication&) override { return manualAccessibilityWorks; }
    std::function<std::optional<double>()> sinceFocusChange = [] { return std::nullopt; };
    std::optional<double> secondsSinceFocusChange() const override { return sinceFocusChange(); }
    std::shared_ptr<AccessibleElement> withSelection;
    std::shared_ptr<AccessibleElement> editableTextWithSelection() override { return withSelection; }
    // How long ago an element that never told of gaining the focus told of losing it, no other
    // having lost it since; none when never.
    std::function<std::optional<double>()> sinceOnlyUnannouncedFocusLoss = [] { return std::nullopt; };
    bool onlyUnannouncedFocusLostWithin(double seconds) const override
    {
        const std::optional<double> since = sinceOnlyUnannouncedFocusLoss();
        return since && *since <= seconds;
    }
};

} // namespace quenza::test
