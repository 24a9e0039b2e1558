#pragma once

#include "system/RelaunchCommand.h"

#include <QStringList>

namespace quenza::test {

// Records the programs it was asked to start and answers with the result the test chose.
class FakeRelaunchCommand : public RelaunchCommand {
public:
    bool startLater(const QString& programPath) override
    {
        started.append(programPath);
        return succeeds;
    }

    QStringList started;
    bool succeeds = true;
};

} // namespace quenza::test
