#include "system/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quenza::SafeFile {

std::expected<void, QString> writeAtomically(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return std::unexpected(QStringLiteral("cannot create folder ") + folder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return std::unexpected(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return std::unexpected(reason);
    }
    if (!file.commit())
        return std::unexpected(file.errorString());
    return {};
}

std::optional<QString> moveAside(const QString& path, const QDateTime& now)
{
    const QString base = path + QStringLiteral(".broken-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = base;
    for (int counter = 1; QFileInfo::exists(target); ++counter)
        target = base + QLatin1Char('-') + QString::number(counter);
    if (!QFile::rename(path, target))
        return std::nullopt;
    return target;
}

} // namespace quenza::SafeFile
