#pragma once

#include "system/SecretStore.h"

#include <QHash>
#include <QPair>

namespace quenza::test {

// A secret store held in memory, with the same results as the desktop's: update needs an
// existing item, remove of a missing item answers notFound. Counts the calls it receives.
class InMemorySecretStore final : public SecretStore {
public:
    std::expected<QByteArray, Failure> read(const QString& service, const QString& account) override;
    std::expected<void, Failure> update(const QString& service, const QString& account,
                                        const QByteArray& data) override;
    std::expected<void, Failure> add(const QString& service, const QString& account,
                                     const QByteArray& data) override;
    std::expected<void, Failure> remove(const QString& service, const QString& account) override;

    QHash<QPair<QString, QString>, QByteArray> items;
    bool failEverything = false;
    int addCalls = 0;
};

} // namespace quenza::test
