#pragma once

#include "history/HistoryEntry.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

struct sqlite3;

namespace quenza::HistoryQuery {

// Every connection to the file keeps this much of it in memory: the search index stays there
// between keystrokes.
inline constexpr char cacheSizeSql[] = "PRAGMA cache_size=-32768;";

// The id as the rows store it: 36 upper-case characters.
QString idText(const QUuid& id);

// The newest `limit` rows whose source or translation contains `search` by SQLite's LIKE (every
// row when it is empty). `indexed`: the search may walk idx_history_ts_text; cleared when that
// index turns out to be gone. None when the query cannot be prepared.
std::optional<QList<HistoryEntry>> entries(sqlite3* db, const QString& search, int limit, bool& indexed);

} // namespace quenza::HistoryQuery
