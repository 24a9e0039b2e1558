#pragma once

#include "system/SyntheticKeyboard.h"
#include "system/WindowFocus.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace quenza::test {

// Records the synthetic keys and focus changes in one journal, in order.
struct FakeKeyboard final : SyntheticKeyboard, WindowFocus {
    std::function<bool()> held = [] { return false; };
    std::function<void()> onCopy;
    std::function<void()> onPaste;
    std::vector<QString> journal;
    // What the window system tells about the noted window.
    std::optional<QRectF> windowFrame;
    Terminal terminal = Terminal::None;
    bool ownsPrimary = false;
    bool ownsClipboard = false;
    // Whether another program's window took the focus meanwhile.
    bool focusTakenElsewhere = false;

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
    bool sendTerminalCopy() override
    {
        journal.push_back(QStringLiteral("terminal copy"));
        if (onCopy)
            onCopy();
        return true;
    }
    bool sendTerminalPaste() override
    {
        journal.push_back(QStringLiteral("terminal paste"));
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
    bool returnFocusFromThisApplication() override
    {
        return !focusTakenElsewhere && restoreRememberedWindow();
    }
    std::optional<QRectF> rememberedWindowFrame() const override { return windowFrame; }
    Terminal rememberedWindowTerminal() const override { return terminal; }
    bool rememberedApplicationOwnsPrimary() const override { return ownsPrimary; }
    bool rememberedApplicationOwnsClipboard() const override { return ownsClipboard; }
};

} // namespace quenza::test
