#pragma once

#include "system/AccessibilityPermission.h"

#include <string>
#include <vector>

namespace quenza::test {

// The trust the test sets, with a count of each question and request, and the requests in order
// ("request", "open").
struct FakeAccessibilityPermission final : AccessibilityPermission {
    bool trusted = true;
    int trustChecks = 0;
    int prompts = 0;
    int settingsOpened = 0;
    std::vector<std::string> calls;

    bool isTrusted() override
    {
        ++trustChecks;
        return trusted;
    }
    bool requestTrust() override
    {
        ++prompts;
        calls.push_back("request");
        return trusted;
    }
    void openSettings() override
    {
        ++settingsOpened;
        calls.push_back("open");
    }
};

} // namespace quenza::test
