#pragma once

#include "history/HistoryEntry.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <optional>

struct sqlite3;

namespace quenza {

// Runs the history's searches on a thread of their own, over a read-only connection to the same
// file, so that typing in the search field never waits for SQLite. Only the newest search runs:
// one asked for while others wait replaces them, and its answer is the only one delivered.
class HistorySearcher : public QObject {
    Q_OBJECT
public:
    using Found = std::function<void(std::optional<QList<HistoryEntry>> entries)>;

    // `indexed`: the search index was there when the file was opened.
    HistorySearcher(QString databasePath, int limit, bool indexed, QObject* parent = nullptr);
    ~HistorySearcher() override;

    // `found` runs on this object's thread, unless a newer search has been asked for by then.
    void search(const QString& search, Found found);

private:
    bool openConnection();

    const QString m_path;
    const int m_limit;
    // Touched only by the one worker thread.
    bool m_indexed;
    sqlite3* m_db = nullptr;
    std::atomic<quint64> m_latest = 0;
    QThreadPool m_worker;
};

} // namespace quenza
