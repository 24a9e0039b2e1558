#pragma once

#include <QByteArray>
#include <QString>

#include <expected>

namespace quenza {

// A per-user store of secret items, each found by a service name and an account name.
class SecretStore {
public:
    enum class Failure { notFound, failed };

    virtual ~SecretStore() = default;

    virtual std::expected<QByteArray, Failure> read(const QString& service, const QString& account) = 0;
    // Replaces the data of an existing item; notFound when there is none.
    virtual std::expected<void, Failure> update(const QString& service, const QString& account,
                                                const QByteArray& data) = 0;
    virtual std::expected<void, Failure> add(const QString& service, const QString& account,
                                             const QByteArray& data) = 0;
    virtual std::expected<void, Failure> remove(const QString& service, const QString& account) = 0;
};

} // namespace quenza
