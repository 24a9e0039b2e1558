#include "settings/LoginItemManager.h"

#include "system/SafeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <expected>

namespace quenza::LoginItemManager {

namespace {

// One argument of an Exec line: quoted, with the characters the quoting reserves escaped.
QString quotedArgument(const QString& argument)
{
    QString quoted = QStringLiteral("\"");
    for (QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    return quoted + u'"';
}

// The escapes of a string value, applied after the quoting of the Exec line.
QString escapedValue(const QString& value)
{
    QString escaped;
    for (QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            escaped += QStringLiteral("\\\\");
            break;
        case '\n':
            escaped += QStringLiteral("\\n");
            break;
        case '\t':
            escaped += QStringLiteral("\\t");
            break;
        case '\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::expected<void, QString> removeEntry()
{
    QFile file(autostartFilePath());
    if (!file.exists() || file.remove())
        return {};
    return std::unexpected(file.errorString());
}

} // namespace

QString autostartFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/") + QStringLiteral(QUENZA_APP_ID ".desktop");
}

QByteArray desktopEntry(const QString& programPath)
{
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Quenza\n"
                                         "Exec=%1\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(escapedValue(quotedArgument(programPath)));
    return entry.toUtf8();
}

bool set(bool enabled)
{
    const auto result = enabled
                            ? SafeFile::writeAtomically(autostartFilePath(),
                                                        desktopEntry(QCoreApplication::applicationFilePath()))
                            : removeEntry();
    if (result)
        return true;
    qWarning("[quenza] 开机自启设置失败: %s", qUtf8Printable(result.error()));
    return false;
}

bool isEnabled()
{
    return QFile::exists(autostartFilePath());
}

} // namespace quenza::LoginItemManager
