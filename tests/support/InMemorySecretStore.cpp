#include "support/InMemorySecretStore.h"

namespace quenza::test {

std::expected<QByteArray, SecretStore::Failure> InMemorySecretStore::read(const QString& service,
                                                                          const QString& account)
{
    if (failEverything)
        return std::unexpected(Failure::failed);
    const auto found = items.constFind({service, account});
    if (found == items.constEnd())
        return std::unexpected(Failure::notFound);
    return *found;
}

std::expected<void, SecretStore::Failure>
InMemorySecretStore::update(const QString& service, const QString& account, const QByteArray& data)
{
    if (failEverything)
        return std::unexpected(Failure::failed);
    const auto found = items.find({service, account});
    if (found == items.end())
        return std::unexpected(Failure::notFound);
    *found = data;
    return {};
}

std::expected<void, SecretStore::Failure>
InMemorySecretStore::add(const QString& service, const QString& account, const QByteArray& data)
{
    ++addCalls;
    if (failEverything)
        return std::unexpected(Failure::failed);
    items.insert({service, account}, data);
    return {};
}

std::expected<void, SecretStore::Failure> InMemorySecretStore::remove(const QString& service,
                                                                      const QString& account)
{
    if (failEverything)
        return std::unexpected(Failure::failed);
    if (items.remove({service, account}) == 0)
        return std::unexpected(Failure::notFound);
    return {};
}

} // namespace quenza::test
