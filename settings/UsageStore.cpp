#include "settings/UsageStore.h"

#include "settings/UserDefaults.h"

#include <limits>

namespace quenza {

namespace {

const QString kRequestCount = QStringLiteral("usageRequestCount");
const QString kPromptTokens = QStringLiteral("usagePromptTokens");
const QString kCompletionTokens = QStringLiteral("usageCompletionTokens");
const QString kSince = QStringLiteral("usageSince");

qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

} // namespace

UsageStore::UsageStore(UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_requestCount(defaults.integerValue(kRequestCount)),
      m_promptTokens(defaults.integerValue(kPromptTokens)),
      m_completionTokens(defaults.integerValue(kCompletionTokens)),
      m_since(defaults.date(kSince).value_or(QDateTime::currentDateTime())), m_defaults(defaults)
{
}

void UsageStore::record(const TokenUsage& usage)
{
    m_requestCount = saturatingAdd(m_requestCount, 1);
    emit requestCountChanged();
    m_promptTokens = saturatingAdd(m_promptTokens, usage.promptTokens);
    emit promptTokensChanged();
    m_completionTokens = saturatingAdd(m_completionTokens, usage.completionTokens);
    emit completionTokensChanged();
    QList<std::pair<QString, UserDefaults::Value>> values = counters();
    // Only where nothing is stored: an entry of another kind stays as it is.
    if (!m_defaults.contains(kSince))
        values.append({kSince, m_since});
    m_defaults.set(values);
}

void UsageStore::reset()
{
    m_requestCount = 0;
    emit requestCountChanged();
    m_promptTokens = 0;
    emit promptTokensChanged();
    m_completionTokens = 0;
    emit completionTokensChanged();
    m_since = QDateTime::currentDateTime();
    emit sinceChanged();
    QList<std::pair<QString, UserDefaults::Value>> values = counters();
    values.append({kSince, m_since});
    m_defaults.set(values);
}

QList<std::pair<QString, UserDefaults::Value>> UsageStore::counters() const
{
    return {{kRequestCount, m_requestCount},
            {kPromptTokens, m_promptTokens},
            {kCompletionTokens, m_completionTokens}};
}

} // namespace quenza
