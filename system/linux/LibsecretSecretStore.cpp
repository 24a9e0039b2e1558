#include "system/linux/LibsecretSecretStore.h"

#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include <memory>

namespace quenza {

namespace {

const SecretSchema* schema()
{
    static const SecretSchema schema = {
        QUENZA_APP_ID,
        SECRET_SCHEMA_NONE,
        {
            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    return &schema;
}

struct HashTableUnref {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
using Attributes = std::unique_ptr<GHashTable, HashTableUnref>;

Attributes attributes(const QString& service, const QString& account)
{
    Attributes table(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free));
    g_hash_table_insert(table.get(), g_strdup("service"), g_strdup(service.toUtf8().constData()));
    g_hash_table_insert(table.get(), g_strdup("account"), g_strdup(account.toUtf8().constData()));
    return table;
}

// Lookup and clear report "nothing there" as a null result without an error.
bool clearError(GError* error)
{
    const bool failed = error != nullptr;
    g_clear_error(&error);
    return failed;
}

std::expected<void, SecretStore::Failure> store(const QString& service, const QString& account,
                                                const QByteArray& data)
{
    SecretValue* value = secret_value_new(data.constData(), data.size(), "text/plain");
    const QByteArray label = (service + QLatin1Char('/') + account).toUtf8();
    GError* error = nullptr;
    const gboolean stored = secret_password_storev_binary_sync(schema(), attributes(service, account).get(),
                                                               SECRET_COLLECTION_DEFAULT, label.constData(),
                                                               value, nullptr, &error);
    secret_value_unref(value);
    clearError(error);
    if (!stored)
        return std::unexpected(SecretStore::Failure::failed);
    return {};
}

} // namespace

std::expected<QByteArray, SecretStore::Failure> LibsecretSecretStore::read(const QString& service,
                                                                           const QString& account)
{
    GError* error = nullptr;
    SecretValue* value =
        secret_password_lookupv_binary_sync(schema(), attributes(service, account).get(), nullptr, &error);
    if (clearError(error)) {
        if (value)
            secret_value_unref(value);
        return std::unexpected(Failure::failed);
    }
    if (!value)
        return std::unexpected(Failure::notFound);
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    QByteArray data(bytes, static_cast<qsizetype>(length));
    secret_value_unref(value);
    return data;
}

std::expected<void, SecretStore::Failure>
LibsecretSecretStore::update(const QString& service, const QString& account, const QByteArray& data)
{
    // The Secret Service has no update in place: storing under the same attributes replaces
    // the item, so an update is a store that first makes sure the item exists.
    const auto existing = read(service, account);
    if (!existing)
        return std::unexpected(existing.error());
    return store(service, account, data);
}

std::expected<void, SecretStore::Failure>
LibsecretSecretStore::add(const QString& service, const QString& account, const QByteArray& data)
{
    return store(service, account, data);
}

std::expected<void, SecretStore::Failure> LibsecretSecretStore::remove(const QString& service,
                                                                       const QString& account)
{
    // Clearing when nothing matches trips a double completion inside libsecret 0.20, after
    // which the connection misbehaves: look first.
    const auto existing = read(service, account);
    if (!existing)
        return std::unexpected(existing.error());
    GError* error = nullptr;
    const gboolean removed =
        secret_password_clearv_sync(schema(), attributes(service, account).get(), nullptr, &error);
    if (clearError(error))
        return std::unexpected(Failure::failed);
    if (!removed)
        return std::unexpected(Failure::notFound);
    return {};
}

SecretStore& SecretStore::platform()
{
    static LibsecretSecretStore store;
    return store;
}

} // namespace quenza
