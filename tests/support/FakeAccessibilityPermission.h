#pragma once

#include "system/AccessibilityPermission.h"

namespace quenza::test {

// The trust the test sets, with a count of each question and request.
struct FakeAccessibilityPermission final : AccessibilityPermission {
    bool trusted = true;
    int trustChecks = 0;
    int prompts = 0;
    int settingsOpened = 0;

    bool isTrusted() override
    {
        ++trustChecks;
        return trusted;
    }
    bool requestTrust() override
    {
        ++prompts;
        return trusted;
    }
    void openSettings() override { ++settingsOpened; }
};

} // namespace quenza::test
