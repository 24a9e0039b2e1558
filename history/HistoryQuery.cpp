#include "history/HistoryQuery.h"

#include "history/SqliteStatement.h"

#include <cmath>

namespace quenza::HistoryQuery {

namespace {

constexpr char listSql[] =
    "SELECT id,ts,source,translation,from_lang,to_lang FROM history ORDER BY ts DESC LIMIT ";
constexpr char searchSql[] = "SELECT id,ts,source,translation,from_lang,to_lang FROM history "
                             "WHERE source LIKE ?1 OR translation LIKE ?1 ORDER BY ts DESC LIMIT ";
// The same rows in the same order as `searchSql`: rows of equal time come newest-inserted first,
// as a walk of idx_history_ts gives them, and not in the order of the texts in the index.
constexpr char indexedSearchSql[] =
    "SELECT id,ts,source,translation,from_lang,to_lang FROM history INDEXED BY idx_history_ts_text "
    "WHERE source LIKE ?1 OR translation LIKE ?1 ORDER BY ts DESC, rowid DESC LIMIT ";
// Only the 36-character form counts as an id; anything else gets a fresh one.
QUuid idFromText(const QString& text)
{
    static const QString nilText = idText(QUuid());
    if (text.size() == 36) {
        const QUuid id = QUuid::fromString(text);
        if (!id.isNull() || text.compare(nilText, Qt::CaseInsensitive) == 0)
            return id;
    }
    return QUuid::createUuid();
}

QDateTime dateFromSeconds(double seconds)
{
    // Beyond this a conversion to milliseconds would overflow; such a row shows no date.
    constexpr double limit = 9.0e15;
    if (!std::isfinite(seconds) || std::abs(seconds) > limit)
        return {};
    return QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000.0), Qt::UTC);
}

std::optional<QList<HistoryEntry>> read(sqlite3* db, const char* sqlStart, const QString& search, int limit)
{
    const QByteArray sql = QByteArray(sqlStart) + QByteArray::number(limit) + ';';
    SqliteStatement list(db, sql.constData());
    if (!list)
        return std::nullopt;
    // The search is bound, never spliced into the SQL; "%" and "_" in it act as LIKE wildcards.
    if (!search.isEmpty())
        list.bind(1, QLatin1Char('%') + search + QLatin1Char('%'));
    QList<HistoryEntry> entries;
    while (list.step()) {
        entries.append(HistoryEntry{idFromText(list.text(0)), dateFromSeconds(list.real(1)), list.text(2),
                                    list.text(3), list.text(4), list.text(5)});
    }
    return entries;
}

} // namespace

QString idText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QList<HistoryEntry>> entries(sqlite3* db, const QString& search, int limit, bool& indexed)
{
    if (!db)
        return std::nullopt;
    if (!search.isEmpty() && indexed) {
        if (std::optional<QList<HistoryEntry>> found = read(db, indexedSearchSql, search, limit))
            return found;
        // Dropped since the file was opened: the plain search gives the same rows.
        indexed = false;
    }
    return read(db, search.isEmpty() ? listSql : searchSql, search, limit);
}

} // namespace quenza::HistoryQuery
