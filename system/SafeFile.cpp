#include "system/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quenza::SafeFile {

std::expected<void, QString> writeAtomically(const QString& path, const QByteArray& bytes, Access access)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return std::unexpected(QStringLiteral("cannot create folder ") + folder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return std::unexpected(file.errorString());
    if (access == Access::ownerOnly &&
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return std::unexpected(reason);
    }
    // The write is buffered and commit() does not look at the result of its own flush: a full
    // disk would put an empty file in place of the old one. Flush first and check.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return std::unexpected(reason);
    }
    if (!file.commit())
        return std::unexpected(file.errorString());
    return {};
}

std::optional<QString> moveAside(const QString& path, const QDateTime& now, const QStringList& companionSuffixes)
{
    const QString base = path + QStringLiteral(".broken-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const auto taken = [&companionSuffixes](const QString& candidate) {
        if (QFileInfo::exists(candidate))
            return true;
        for (const QString& suffix : companionSuffixes) {
            if (QFileInfo::exists(candidate + suffix))
                return true;
        }
        return false;
    };
    QString target = base;
    for (int counter = 1; taken(target); ++counter)
        target = base + QLatin1Char('-') + QString::number(counter);
    if (!QFile::rename(path, target))
        return std::nullopt;
    for (const QString& suffix : companionSuffixes) {
        if (QFileInfo::exists(path + suffix))
            QFile::rename(path + suffix, target + suffix);
    }
    return target;
}

bool setAsideIfOwed(const QString& path, bool& owed, const std::function<bool()>& moveAside)
{
    if (!owed)
        return true;
    // Gone meanwhile: nothing is left to keep.
    if (QFile::exists(path) && !moveAside())
        return false;
    owed = false;
    return true;
}

} // namespace quenza::SafeFile
