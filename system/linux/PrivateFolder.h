#pragma once

#include <QString>

namespace quenza {

// Folders that belong to this user alone, where nobody else can place or replace a file.
namespace PrivateFolder {

// Creates the folder with mode 0700 when it is missing (its parent must exist). True only when it
// then is a directory, not a link, owned by this process's user, of mode 0700 exactly.
bool ensure(const QString& path);

} // namespace PrivateFolder

} // namespace quenza
