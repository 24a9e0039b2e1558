#pragma once

#include "support/FakeClipboard.h"
#include "support/FakeEventPump.h"
#include "support/FakeKeyboard.h"

#include <QString>

namespace quenza::test {

// The focused program copies `text` to the clipboard on the next turn of the event loop after
// it receives copy keys (either combination).
inline void copyOnCopyKeys(FakeKeyboard& keyboard, FakeEventPump& pump, FakeClipboard& clipboard,
                           const QString& text)
{
    keyboard.onCopy = [&pump, &clipboard, text] {
        pump.onRun = [&pump, &clipboard, text] {
            clipboard.copyFromElsewhere(text);
            pump.onRun = {};
        };
    };
}

} // namespace quenza::test
