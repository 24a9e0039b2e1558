#include "system/linux/ShellRelaunchCommand.h"

#include <QProcess>

namespace quenza {

bool ShellRelaunchCommand::startLater(const QString& programPath)
{
    QProcess shell;
    shell.setProgram(QStringLiteral("/bin/sh"));
    // The path travels as the shell's $0, never as part of the command text.
    shell.setArguments({QStringLiteral("-c"), QStringLiteral("sleep 0.4; exec \"$0\""), programPath});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(relaunchedVariable), QStringLiteral("1"));
    shell.setProcessEnvironment(environment);
    return shell.startDetached();
}

} // namespace quenza
