#pragma once

#include "system/SyntheticKeyboard.h"
#include "system/WindowFocus.h"

#include <functional>
#include <vector>

namespace quenza::test {

// Records the synthetic keys and focus changes in one journal, in order.
struct FakeKeyboard final : SyntheticKeyboard, WindowFocus {
    std::function<bool()> held = [] { return false; };
    std::function<void()> onCopy;
    std::function<void()> onPaste;
    std::vector<QString> journal;

    bool modifiersHeld() const override { return held(); }
    bool sendCopy() override
    {
        journal.push_back(QStringLiteral("copy"));
        if (onCopy)
            onCopy();
        return true;
    }
    bool sendPaste() override
    {
        journal.push_back(QStringLiteral("paste"));
        if (onPaste)
            onPaste();
        return true;
    }
    void rememberFocusedWindow() override { journal.push_back(QStringLiteral("remember")); }
    bool restoreRememberedWindow() override
    {
        journal.push_back(QStringLiteral("refocus"));
        return true;
    }
};

} // namespace quenza::test
