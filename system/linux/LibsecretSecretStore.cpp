#include "system/linux/LibsecretSecretStore.h"

#include "system/Log.h"

#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include <optional>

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

// One asynchronous call in flight. It lives on the heap: a call that passed its limit may
// complete during a later wait, and then frees itself.
struct Pending {
    GAsyncResult* result = nullptr;
    bool abandoned = false;

    static void done(GObject*, GAsyncResult* result, gpointer data)
    {
        auto* pending = static_cast<Pending*>(data);
        if (pending->abandoned) {
            delete pending;
            return;
        }
        pending->result = G_ASYNC_RESULT(g_object_ref(result));
    }
};

struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};

} // namespace

// Runs libsecret's asynchronous calls on a main context of the store's own and waits for each
// at most the limit, cancelling it then.
class LibsecretSecretStore::Calls {
public:
    explicit Calls(Limits limits) : m_limits(limits), m_context(g_main_context_new()) {}
    ~Calls() { g_main_context_unref(m_context); }
    Calls(const Calls&) = delete;
    Calls& operator=(const Calls&) = delete;

    // Starts the call with a cancellable, a callback and its data; hands the result to `finish`.
    // None when the service is in its quiet period or did not answer in time.
    template <typename Start, typename Finish>
    auto run(Start start, Finish finish) -> std::optional<decltype(finish(std::declval<GAsyncResult*>()))>
    {
        if (std::chrono::steady_clock::now() < m_quietUntil)
            return std::nullopt;
        g_main_context_push_thread_default(m_context);
        std::unique_ptr<GCancellable, ObjectUnref> cancellable(g_cancellable_new());
        auto* pending = new Pending;
        start(cancellable.get(), &Pending::done, pending);
        const bool answered = wait(*pending, cancellable.get());
        std::optional<decltype(finish(std::declval<GAsyncResult*>()))> outcome;
        if (answered) {
            outcome = finish(pending->result);
            g_object_unref(pending->result);
            delete pending;
        } else {
            if (pending->result) { // completed as cancelled
                g_object_unref(pending->result);
                delete pending;
            } else {
                pending->abandoned = true;
            }
            m_quietUntil = std::chrono::steady_clock::now() + m_limits.quietPeriod;
            qCCritical(Log::app(),
                       "keychain: the Secret Service did not answer within %lld ms; not asked again for %lld s",
                       static_cast<long long>(m_limits.perCall.count()),
                       static_cast<long long>(m_limits.quietPeriod.count() / 1000));
        }
        g_main_context_pop_thread_default(m_context);
        return outcome;
    }

private:
    // Iterates the private context until the call completes or the limit passes; after a
    // cancel, a short grace for its completion, so that no call is left running behind us.
    bool wait(Pending& pending, GCancellable* cancellable)
    {
        using Clock = std::chrono::steady_clock;
        constexpr auto grace = std::chrono::milliseconds(200);
        const Clock::time_point deadline = Clock::now() + m_limits.perCall;
        bool cancelled = false;
        while (!pending.result) {
            const Clock::time_point now = Clock::now();
            if (!cancelled && now >= deadline) {
                g_cancellable_cancel(cancellable);
                cancelled = true;
            }
            if (cancelled && now >= deadline + grace)
                return false;
            const auto until = cancelled ? deadline + grace : deadline;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
            GSource* timer = g_timeout_source_new(static_cast<guint>(std::max<long long>(left, 1)));
            g_source_set_callback(timer, [](gpointer) { return G_SOURCE_REMOVE; }, nullptr, nullptr);
            g_source_attach(timer, m_context);
            g_main_context_iteration(m_context, TRUE);
            g_source_destroy(timer);
            g_source_unref(timer);
        }
        // A call that answered only because it was cancelled did not answer.
        return !cancelled;
    }

    Limits m_limits;
    GMainContext* m_context;
    std::chrono::steady_clock::time_point m_quietUntil;
};

LibsecretSecretStore::LibsecretSecretStore() : LibsecretSecretStore(Limits{}) {}

LibsecretSecretStore::LibsecretSecretStore(Limits limits) : m_calls(std::make_unique<Calls>(limits)) {}

LibsecretSecretStore::~LibsecretSecretStore() = default;

std::expected<QByteArray, SecretStore::Failure> LibsecretSecretStore::read(const QString& service,
                                                                           const QString& account)
{
    const Attributes query = attributes(service, account);
    const auto outcome = m_calls->run(
        [&](GCancellable* cancellable, GAsyncReadyCallback done, gpointer data) {
            secret_password_lookupv(schema(), query.get(), cancellable, done, data);
        },
        [](GAsyncResult* result) -> std::expected<QByteArray, Failure> {
            GError* error = nullptr;
            SecretValue* value = secret_password_lookup_binary_finish(result, &error);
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
        });
    return outcome.value_or(std::unexpected(Failure::failed));
}

std::expected<void, SecretStore::Failure> LibsecretSecretStore::store(const QString& service,
                                                                      const QString& account,
                                                                      const QByteArray& data)
{
    const Attributes query = attributes(service, account);
    SecretValue* value = secret_value_new(data.constData(), data.size(), "text/plain");
    const QByteArray label = (service + QLatin1Char('/') + account).toUtf8();
    const auto outcome = m_calls->run(
        [&](GCancellable* cancellable, GAsyncReadyCallback done, gpointer pending) {
            secret_password_storev_binary(schema(), query.get(), SECRET_COLLECTION_DEFAULT, label.constData(),
                                          value, cancellable, done, pending);
        },
        [](GAsyncResult* result) -> std::expected<void, Failure> {
            GError* error = nullptr;
            const gboolean stored = secret_password_store_finish(result, &error);
            clearError(error);
            if (!stored)
                return std::unexpected(Failure::failed);
            return {};
        });
    secret_value_unref(value);
    return outcome.value_or(std::unexpected(Failure::failed));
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
    const Attributes query = attributes(service, account);
    const auto outcome = m_calls->run(
        [&](GCancellable* cancellable, GAsyncReadyCallback done, gpointer pending) {
            secret_password_clearv(schema(), query.get(), cancellable, done, pending);
        },
        [](GAsyncResult* result) -> std::expected<void, Failure> {
            GError* error = nullptr;
            const gboolean removed = secret_password_clear_finish(result, &error);
            if (clearError(error))
                return std::unexpected(Failure::failed);
            if (!removed)
                return std::unexpected(Failure::notFound);
            return {};
        });
    return outcome.value_or(std::unexpected(Failure::failed));
}

} // namespace quenza
