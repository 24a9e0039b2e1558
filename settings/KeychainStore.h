#pragma once

#include "system/SecretStore.h"

#include <QString>

#include <expected>
#include <optional>

namespace quenza {

// The application's text secrets, kept as items of the desktop's secret store with the
// service the application identifier and the account the item name. Failures are silent: a
// failed read is no item, a failed write leaves the previous state.
namespace KeychainStore {

inline const QString sessionTokenItem = QStringLiteral("session-token");
inline const QString byoApiKeyItem = QStringLiteral("byo-api-key");

std::optional<QString> read(const QString& item);
// As read, but tells "no such item" (notFound; also bytes that are not UTF-8) from a store that
// could not be asked (failed).
std::expected<QString, SecretStore::Failure> lookup(const QString& item);
// Stores a non-empty text; none or the empty text deletes the item.
void write(const QString& item, const std::optional<QString>& value);

// The store behind these calls, which the program hands in at start; until then every call fails.
// setBackend returns the previous one.
SecretStore& backend();
SecretStore& setBackend(SecretStore& store);

} // namespace KeychainStore

} // namespace quenza
