#pragma once

#include "core/TokenUsage.h"
#include "settings/UserDefaults.h"

#include <QDateTime>
#include <QObject>

namespace quenza {

// Requests and tokens counted on this machine since a date, kept in the user defaults.
// Sums stop at the limits of a 64-bit integer instead of wrapping.
class UsageStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 requestCount READ requestCount NOTIFY requestCountChanged)
    Q_PROPERTY(qint64 promptTokens READ promptTokens NOTIFY promptTokensChanged)
    Q_PROPERTY(qint64 completionTokens READ completionTokens NOTIFY completionTokensChanged)
    Q_PROPERTY(QDateTime since READ since NOTIFY sinceChanged)

public:
    explicit UsageStore(UserDefaults& defaults, QObject* parent = nullptr);

    qint64 requestCount() const { return m_requestCount; }
    qint64 promptTokens() const { return m_promptTokens; }
    qint64 completionTokens() const { return m_completionTokens; }
    QDateTime since() const { return m_since; }

    // One request and its tokens; the first record of a period also fixes its start on disk.
    void record(const TokenUsage& usage);
    // Starts a new period now.
    void reset();

signals:
    void requestCountChanged();
    void promptTokensChanged();
    void completionTokensChanged();
    void sinceChanged();

private:
    QList<std::pair<QString, UserDefaults::Value>> counters() const;

    qint64 m_requestCount = 0;
    qint64 m_promptTokens = 0;
    qint64 m_completionTokens = 0;
    QDateTime m_since;
    UserDefaults& m_defaults;
};

} // namespace quenza
