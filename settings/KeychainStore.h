#pragma once

#include "system/SecretStore.h"

#include <QString>

#include <expected>
#include <optional>

namespace quenza {

// The application's text secrets, kept as items of the desktop's secret store with the
// service the application identifier and the account the item name. A failed read is no item
// (lookup tells why), a failed write leaves the previous state and says so.
namespace KeychainStore {

inline const QString sessionTokenItem = QStringLiteral("session-token");
inline const QString byoApiKeyItem = QStringLiteral("byo-api-key");

std::optional<QString> read(const QString& item);
// As read, but tells "no such item" (notFound; also bytes that are not UTF-8) from a store that
// could not be asked (failed).
std::expected<QString, SecretStore::Failure> lookup(const QString& item);
// Stores a non-empty text; none or the empty text deletes the item (deleting a missing one
// succeeds). Fails only when the store could not be asked.
std::expected<void, SecretStore::Failure> write(const QString& item, const std::optional<QString>& value);

// The store behind these calls, which the program hands in at start; until then every call fails.
// setBackend returns the previous one.
SecretStore& backend();
SecretStore& setBackend(SecretStore& store);

} // namespace KeychainStore

} // namespace quenza
