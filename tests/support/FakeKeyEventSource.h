#pragma once

#include "system/KeyEventSource.h"

namespace quenza::test {

// A key source the test feeds through `sink`; it refuses to start while `accept` is false.
struct FakeKeyEventSource final : KeyEventSource {
    bool accept = true;
    int starts = 0;
    int reenables = 0;
    Sink sink;
    bool start(Sink s) override
    {
        ++starts;
        if (accept)
            sink = std::move(s);
        return accept;
    }
    void reenable() override { ++reenables; }
};

} // namespace quenza::test
