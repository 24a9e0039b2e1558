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
    // How long ago the focus was seen going to an element that does not tell of it; none when
    // it was not.
    std::function<std::optional<double>()> sinceFocusWentUnannounced = [] { return std::nullopt; };
    bool focusIsWithUnannouncedElement(double seconds) const override
    {
        const std::optional<double> since = sinceFocusWentUnannounced();
        return since && *since <= seconds;
    }
};

} // namespace quenza::test
