#include "system/linux/LaunchedDesktopFile.h"

#include <QFile>
#include <QFileInfo>

namespace quenza::LaunchedDesktopFile {

QString idOf(unsigned pid)
{
    QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
    if (pid == 0 || !environment.open(QIODevice::ReadOnly))
        return {};
    const QByteArray key = "GIO_LAUNCHED_DESKTOP_FILE=";
    for (const QByteArray& entry : environment.readAll().split('\0')) {
        if (entry.startsWith(key))
            return QFileInfo(QString::fromUtf8(entry.mid(key.size()))).completeBaseName();
    }
    return {};
}

} // namespace quenza::LaunchedDesktopFile
