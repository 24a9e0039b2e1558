#include "system/linux/ShellRelaunchCommand.h"

#include <QProcess>

namespace quenza {

bool ShellRelaunchCommand::startLater(const QString& programPath)
{
    // The path travels as the shell's $0, never as part of the command text.
    return QProcess::startDetached(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("sleep 0.4; exec \"$0\""), programPath});
}

} // namespace quenza
