#pragma once

#include <QString>

namespace quenza {

// Starts a program a moment from now, detached, so that this process can quit first.
class RelaunchCommand {
public:
    // Set in the environment of the program started later: it may find this one still ending.
    static constexpr const char* relaunchedVariable = "QUENZA_RELAUNCHED";

    virtual ~RelaunchCommand() = default;

    // Whether the delayed start was handed to the desktop.
    virtual bool startLater(const QString& programPath) = 0;
};

} // namespace quenza
