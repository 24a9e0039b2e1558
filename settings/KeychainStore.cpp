#include "settings/KeychainStore.h"

#include <QStringDecoder>

namespace quenza::KeychainStore {

namespace {

// Until the program hands in the desktop's store, no secret can be kept.
class UnreachableSecretStore final : public SecretStore {
public:
    std::expected<QByteArray, Failure> read(const QString&, const QString&) override { return failed(); }
    std::expected<void, Failure> update(const QString&, const QString&, const QByteArray&) override
    {
        return failed();
    }
    std::expected<void, Failure> add(const QString&, const QString&, const QByteArray&) override { return failed(); }
    std::expected<void, Failure> remove(const QString&, const QString&) override { return failed(); }

private:
    static std::unexpected<Failure> failed() { return std::unexpected(Failure::failed); }
};

SecretStore*& current()
{
    static UnreachableSecretStore unreachable;
    static SecretStore* store = &unreachable;
    return store;
}

const QString service = QStringLiteral(QUENZA_APP_ID);

} // namespace

SecretStore& backend()
{
    return *current();
}

SecretStore& setBackend(SecretStore& store)
{
    SecretStore& previous = *current();
    current() = &store;
    return previous;
}

std::optional<QString> read(const QString& item)
{
    const auto text = lookup(item);
    return text ? std::optional<QString>(*text) : std::nullopt;
}

std::expected<QString, SecretStore::Failure> lookup(const QString& item)
{
    const auto data = backend().read(service, item);
    if (!data)
        return std::unexpected(data.error());
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(*data);
    if (decoder.hasError())
        return std::unexpected(SecretStore::Failure::notFound);
    return text;
}

std::expected<void, SecretStore::Failure> write(const QString& item, const std::optional<QString>& value)
{
    if (!value || value->isEmpty()) {
        const auto removed = backend().remove(service, item);
        if (!removed && removed.error() == SecretStore::Failure::notFound)
            return {};
        return removed;
    }
    const QByteArray data = value->toUtf8();
    const auto updated = backend().update(service, item, data);
    if (!updated && updated.error() == SecretStore::Failure::notFound)
        return backend().add(service, item, data);
    return updated;
}

} // namespace quenza::KeychainStore
