#pragma once

#include "system/RelaunchCommand.h"

namespace quenza {

// A detached `/bin/sh -c 'sleep 0.4; exec "$0"' <program>`, with the relaunch mark set.
class ShellRelaunchCommand : public RelaunchCommand {
public:
    bool startLater(const QString& programPath) override;
};

} // namespace quenza
