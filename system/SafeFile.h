#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <expected>
#include <functional>
#include <optional>

namespace quenza {

// File operations that never lose what is on disk: whole-file replacement through a
// temporary file, and keeping a broken file aside under a time-stamped name.
namespace SafeFile {

enum class Access {
    usual,     // as the user's umask allows
    ownerOnly, // readable and writable by the owner alone
};

// Creates the folder if needed and replaces the file in one step; on any failure (a full disk
// among them) the old file is left as it was and the reason is returned.
std::expected<void, QString> writeAtomically(const QString& path, const QByteArray& bytes,
                                             Access access = Access::usual);

// Renames the file to "<path>.broken-<yyyyMMdd-HHmmss>" (a counter is added when that name is
// taken) and returns the new path; none when the file could not be moved. Each existing
// "<path><suffix>" of `companionSuffixes` follows it as "<new path><suffix>".
std::optional<QString> moveAside(const QString& path, const QDateTime& now = QDateTime::currentDateTime(),
                                 const QStringList& companionSuffixes = {});

// For a file kept aside at the first write over it: moves it aside with `moveAside` when that is
// still owed and the file is there, and tells whether the write may go ahead. Once it may, the
// debt is paid; when the move fails it stays owed and nothing should be written.
bool setAsideIfOwed(const QString& path, bool& owed, const std::function<bool()>& moveAside);

} // namespace SafeFile

} // namespace quenza
