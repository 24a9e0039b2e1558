#pragma once

#include "system/SecretStore.h"

namespace quenza {

// Secret Service items (GNOME Keyring, KWallet) with the attributes service and account, read
// and written by libsecret's synchronous calls.
class LibsecretSecretStore final : public SecretStore {
public:
    std::expected<QByteArray, Failure> read(const QString& service, const QString& account) override;
    std::expected<void, Failure> update(const QString& service, const QString& account,
                                        const QByteArray& data) override;
    std::expected<void, Failure> add(const QString& service, const QString& account,
                                     const QByteArray& data) override;
    std::expected<void, Failure> remove(const QString& service, const QString& account) override;
};

} // namespace quenza
