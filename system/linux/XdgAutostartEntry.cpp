#include "system/linux/XdgAutostartEntry.h"

#include "system/SafeFile.h"

#include <QFile>
#include <QStandardPaths>

namespace quenza {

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

} // namespace

std::expected<void, QString> XdgAutostartEntry::enable(const QString& programPath)
{
    return SafeFile::writeAtomically(filePath(), desktopEntry(programPath));
}

std::expected<void, QString> XdgAutostartEntry::disable()
{
    QFile file(filePath());
    if (!file.exists() || file.remove())
        return {};
    return std::unexpected(file.errorString());
}

bool XdgAutostartEntry::isEnabled() const
{
    return QFile::exists(filePath());
}

QString XdgAutostartEntry::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/") + QStringLiteral(QUENZA_APP_ID ".desktop");
}

QByteArray XdgAutostartEntry::desktopEntry(const QString& programPath)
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

} // namespace quenza
