#include "history/HistorySearcher.h"

#include "history/HistoryQuery.h"

#include <QFile>
#include <QPointer>

#include <sqlite3.h>

namespace quenza {

HistorySearcher::HistorySearcher(QString databasePath, int limit, bool indexed, QObject* parent)
    : QObject(parent), m_path(std::move(databasePath)), m_limit(limit), m_indexed(indexed)
{
    // One thread, so the connection is never used by two at once; it stays while the user types.
    m_worker.setMaxThreadCount(1);
    m_worker.setExpiryTimeout(-1);
}

HistorySearcher::~HistorySearcher()
{
    m_latest = 0;
    m_worker.clear();
    m_worker.waitForDone();
    if (m_db)
        sqlite3_close_v2(m_db);
}

bool HistorySearcher::openConnection()
{
    if (m_db)
        return true;
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(QFile::encodeName(m_path).constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        return false;
    }
    sqlite3_exec(m_db, HistoryQuery::cacheSizeSql, nullptr, nullptr, nullptr);
    return true;
}

void HistorySearcher::search(const QString& search, Found found)
{
    const quint64 request = ++m_latest;
    // Searches still waiting are out of date now.
    m_worker.clear();
    const QPointer<HistorySearcher> self(this);
    m_worker.start([this, self, request, search, found = std::move(found)] {
        if (request != m_latest)
            return;
        std::optional<QList<HistoryEntry>> entries;
        if (openConnection())
            entries = HistoryQuery::entries(m_db, search, m_limit, m_indexed);
        QMetaObject::invokeMethod(
            this,
            [self, request, found, entries = std::move(entries)]() mutable {
                if (self && request == self->m_latest)
                    found(std::move(entries));
            },
            Qt::QueuedConnection);
    });
}

} // namespace quenza
