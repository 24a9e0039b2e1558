#pragma once

#include "system/SecretStore.h"

#include <chrono>
#include <memory>

namespace quenza {

// Secret Service items (GNOME Keyring, KWallet) with the attributes service and account. Every
// call is bounded: a daemon that is stopped, hung or waiting behind its unlock dialog costs at
// most `perCall`, counts as a failure, and is not asked again for `quietPeriod`.
class LibsecretSecretStore final : public SecretStore {
public:
    struct Limits {
        std::chrono::milliseconds perCall{3000};
        std::chrono::milliseconds quietPeriod{60000};
    };

    LibsecretSecretStore();
    explicit LibsecretSecretStore(Limits limits);
    ~LibsecretSecretStore() override;
    LibsecretSecretStore(const LibsecretSecretStore&) = delete;
    LibsecretSecretStore& operator=(const LibsecretSecretStore&) = delete;

    std::expected<QByteArray, Failure> read(const QString& service, const QString& account) override;
    std::expected<void, Failure> update(const QString& service, const QString& account,
                                        const QByteArray& data) override;
    std::expected<void, Failure> add(const QString& service, const QString& account,
                                     const QByteArray& data) override;
    std::expected<void, Failure> remove(const QString& service, const QString& account) override;

private:
    class Calls;
    std::expected<void, Failure> store(const QString& service, const QString& account, const QByteArray& data);

    std::unique_ptr<Calls> m_calls;
};

} // namespace quenza
