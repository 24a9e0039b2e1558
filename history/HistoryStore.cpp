#include "history/HistoryStore.h"

#include "history/HistoryQuery.h"
#include "history/HistorySearcher.h"
#include "history/SqliteStatement.h"
#include "system/Log.h"
#include "system/SafeFile.h"

#include <QDir>
#include <QStandardPaths>

#include <chrono>
#include <cmath>
#include <utility>

namespace quenza {

namespace {

constexpr const char* schema[] = {
    "PRAGMA journal_mode=WAL;",
    "CREATE TABLE IF NOT EXISTS history(\n  id TEXT PRIMARY KEY, ts REAL NOT NULL,\n"
    "  source TEXT NOT NULL, translation TEXT NOT NULL,\n  from_lang TEXT NOT NULL, to_lang TEXT NOT NULL);",
    "CREATE INDEX IF NOT EXISTS idx_history_lookup ON history(source, to_lang);",
    "CREATE INDEX IF NOT EXISTS idx_history_ts ON history(ts);",
};

// Newest first with both texts beside the time, so that a search tests the texts of rows that
// cannot match without reading those rows; a search for a rare text passes over every row.
// Made after the schema, so an older file gets it when it is opened.
constexpr char searchIndexSql[] =
    "CREATE INDEX IF NOT EXISTS idx_history_ts_text ON history(ts, source, translation);";

constexpr char insertSql[] =
    "INSERT INTO history(id,ts,source,translation,from_lang,to_lang) VALUES(?,?,?,?,?,?);";
constexpr char lookupSql[] =
    "SELECT translation FROM history WHERE source=? AND to_lang=? ORDER BY ts DESC LIMIT 1;";
constexpr char countSql[] = "SELECT COUNT(*) FROM history;";
constexpr char deleteSql[] = "DELETE FROM history WHERE id=?;";
constexpr char clearSql[] = "DELETE FROM history;";

// A second writer (another instance, a window of its own) waits this long for the lock instead
// of losing its row.
constexpr int busyTimeoutMs = 1500;

bool isDamaged(int result)
{
    const int primary = result & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

double secondsNow()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

HistoryStore::HistoryStore(std::function<bool()> isEnabled, std::optional<QString> databasePath,
                           QObject* parent)
    : QObject(parent), m_isEnabled(std::move(isEnabled))
{
    m_path = databasePath.value_or(defaultDatabasePath());
    open(m_path);
    reload();
}

HistoryStore::~HistoryStore()
{
    if (m_db)
        sqlite3_close_v2(m_db);
}

QString HistoryStore::defaultDatabasePath()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty() || !QDir().mkpath(base)) {
        // Never the shared temporary folder, where another account could make or read the file:
        // the user's own runtime folder (checked to be theirs alone) keeps it for this session.
        const QString dataFolder = base;
        base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (base.isEmpty()) {
            qCCritical(Log::translate(), "history: data folder %s cannot be made and there is no runtime folder",
                       qUtf8Printable(dataFolder));
            return {};
        }
        qCCritical(Log::translate(), "history: data folder %s cannot be made; history is kept in %s until logout",
                   qUtf8Printable(dataFolder), qUtf8Printable(base));
    }
    const QString folder = QDir(base).filePath(QStringLiteral("Quenza"));
    QDir().mkpath(folder); // a failure shows as a failed open
    return QDir(folder).filePath(QStringLiteral("history.sqlite"));
}

void HistoryStore::open(const QString& path)
{
    if (path.isEmpty() || !openConnection(path)) {
        qCCritical(Log::translate()).noquote() << QStringLiteral("history: 打开 SQLite 失败");
        return;
    }
    if (!createSchema()) {
        // A damaged file would keep the history off for good: keep it (and its journal) for the
        // user and start a new one. The files move while still open, since closing the
        // connection deletes the journal files by name.
        const auto aside = SafeFile::moveAside(path, QDateTime::currentDateTime(),
                                               {QStringLiteral("-wal"), QStringLiteral("-shm")});
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        if (!aside) {
            qCCritical(Log::translate(), "history: damaged database %s cannot be moved aside; history is off",
                       qUtf8Printable(path));
            return;
        }
        qCCritical(Log::translate(), "history: damaged database moved aside to %s; a new one is started",
                   qUtf8Printable(*aside));
        if (!openConnection(path)) {
            qCCritical(Log::translate()).noquote() << QStringLiteral("history: 打开 SQLite 失败");
            return;
        }
        createSchema();
    }
}

bool HistoryStore::openConnection(const QString& path)
{
    // Made by us before SQLite sees it, so that it (and its -wal and -shm files, which take its
    // mode) is the owner's only.
    if (!QFile::exists(path)) {
        QFile created(path);
        if (created.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            created.close();
    }
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return false;
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    // A search for a rare text reads all of idx_history_ts_text; kept in memory (as far as it
    // grows) it is not read from the file again at every keystroke.
    sqlite3_exec(db, HistoryQuery::cacheSizeSql, nullptr, nullptr, nullptr);
    m_db = db;
    return true;
}

bool HistoryStore::createSchema()
{
    for (const char* statement : schema) {
        if (isDamaged(exec(statement)))
            return false;
    }
    const int indexed = exec(searchIndexSql);
    if (isDamaged(indexed))
        return false;
    m_hasSearchIndex = indexed == SQLITE_OK;
    if (!m_hasSearchIndex)
        qCWarning(Log::translate(), "history: search index cannot be made; a search reads every row");
    return true;
}

int HistoryStore::exec(const char* sql)
{
    if (!m_db)
        return SQLITE_MISUSE;
    char* message = nullptr;
    const int result = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
    if (result != SQLITE_OK && message)
        qCCritical(Log::translate()).noquote()
            << QStringLiteral("history SQL: %1").arg(QString::fromUtf8(message));
    sqlite3_free(message);
    return result;
}

void HistoryStore::setSearch(const QString& search)
{
    if (search == m_search)
        return;
    m_search = search;
    emit searchChanged();
}

void HistoryStore::record(const QString& source, const QString& translation, Language from, Language to)
{
    if (!m_db || !m_isEnabled || !m_isEnabled())
        return;
    const QString s = source.trimmed();
    const QString t = translation.trimmed();
    if (s.isEmpty() || t.isEmpty())
        return;
    // Canonically equivalent texts count as the same translation.
    const std::optional<QString> latest = latestTranslation(s, to);
    if (latest &&
        latest->normalized(QString::NormalizationForm_C) == t.normalized(QString::NormalizationForm_C))
        return;
    bool inserted = false;
    {
        SqliteStatement insert(m_db, insertSql);
        if (insert) {
            insert.bind(1, HistoryQuery::idText(QUuid::createUuid()));
            insert.bind(2, secondsNow());
            insert.bind(3, s);
            insert.bind(4, t);
            insert.bind(5, from.rawValue());
            insert.bind(6, to.rawValue());
            inserted = insert.run();
        }
        if (!inserted)
            qCCritical(Log::translate(), "history: cannot store a translation: %s", sqlite3_errmsg(m_db));
    }
    if (inserted)
        noteWrite();
    if (m_listShown) {
        reload();
    } else if (inserted) {
        // Counting and listing 2,000 rows costs ten inserts; nothing shows them now.
        m_entriesStale = true;
        setTotalCount(m_totalCount + 1);
    }
}

std::optional<QString> HistoryStore::latestTranslation(const QString& source, Language target) const
{
    if (!m_db)
        return std::nullopt;
    SqliteStatement lookup(m_db, lookupSql);
    if (!lookup)
        return std::nullopt;
    lookup.bind(1, source.trimmed());
    lookup.bind(2, target.rawValue());
    if (!lookup.step())
        return std::nullopt;
    return lookup.text(0);
}

void HistoryStore::reload()
{
    if (!m_db) {
        setEntries({});
        setTotalCount(0);
        return;
    }
    {
        SqliteStatement count(m_db, countSql);
        if (count && count.step())
            setTotalCount(count.integer(0));
    }
    m_entriesStale = false;
    if (std::optional<QList<HistoryEntry>> entries = queryEntries())
        setEntries(std::move(*entries));
}

bool HistoryStore::narrowsListedSearch(const QString& search) const
{
    return m_db && !m_entriesStale && m_listedSearch && m_entries.size() < displayLimit &&
           search.contains(*m_listedSearch) && search != *m_listedSearch;
}

void HistoryStore::filterListedEntries(const QString& search)
{
    QList<HistoryEntry> entries;
    for (const HistoryEntry& entry : std::as_const(m_entries)) {
        if (likeMatches(entry.sourceText, search) || likeMatches(entry.translation, search))
            entries.append(entry);
    }
    m_listedSearch = search;
    setEntries(std::move(entries));
}

void HistoryStore::applySearch(const QString& search)
{
    m_searching = false;
    const bool narrows = narrowsListedSearch(search);
    setSearch(search);
    if (narrows)
        filterListedEntries(search);
    else
        reload();
}

void HistoryStore::applySearchInBackground(const QString& search)
{
    if (!m_db || narrowsListedSearch(search)) {
        applySearch(search); // a search still running is for an older text now: it is dropped
        return;
    }
    setSearch(search);
    if (!m_searcher)
        m_searcher = std::make_unique<HistorySearcher>(m_path, displayLimit, m_hasSearchIndex);
    m_searching = true;
    const quint64 writes = m_writes;
    m_searcher->search(search, [this, search, writes](std::optional<QList<HistoryEntry>> entries) {
        if (search != m_search)
            return;
        m_searching = false;
        // Read before a write of ours, or not at all: read again here, as a plain search does.
        if (!entries || writes != m_writes) {
            reload();
            return;
        }
        m_entriesStale = false;
        m_listedSearch = search;
        setEntries(std::move(*entries));
    });
}

bool HistoryStore::likeMatches(QStringView text, QStringView search)
{
    if (const qsizetype nul = text.indexOf(QChar(u'\0')); nul >= 0)
        text = text.first(nul);
    auto fold = [](char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; };
    const QList<uint> t = text.toUcs4();
    QList<uint> p = QStringView(search).toUcs4();
    // "%search%": find the pattern anywhere, with backtracking to the last "%".
    p.prepend(U'%');
    p.append(U'%');
    qsizetype ti = 0;
    qsizetype pi = 0;
    qsizetype starP = -1;
    qsizetype starT = 0;
    while (ti < t.size()) {
        if (pi < p.size() && p[pi] == U'%') {
            starP = pi++;
            starT = ti;
        } else if (pi < p.size() && (p[pi] == U'_' || fold(p[pi]) == fold(t[ti]))) {
            ++pi;
            ++ti;
        } else if (starP >= 0) {
            pi = starP + 1;
            ti = ++starT;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == U'%')
        ++pi;
    return pi == p.size();
}

std::optional<QList<HistoryEntry>> HistoryStore::queryEntries() const
{
    std::optional<QList<HistoryEntry>> entries = HistoryQuery::entries(m_db, m_search, displayLimit, m_hasSearchIndex);
    if (entries)
        m_listedSearch = m_search;
    return entries;
}

const QList<HistoryEntry>& HistoryStore::entries() const
{
    if (m_entriesStale && m_db) {
        m_entriesStale = false;
        if (std::optional<QList<HistoryEntry>> entries = queryEntries())
            m_entries = std::move(*entries);
    }
    return m_entries;
}

void HistoryStore::setListShown(bool shown)
{
    m_listShown = shown;
    if (shown && m_entriesStale)
        reload();
}

void HistoryStore::deleteEntry(const HistoryEntry& entry)
{
    if (!m_db)
        return;
    {
        SqliteStatement remove(m_db, deleteSql);
        if (remove) {
            remove.bind(1, HistoryQuery::idText(entry.id));
        }
        if (!remove || !remove.run())
            qCCritical(Log::translate(), "history: cannot delete an entry: %s", sqlite3_errmsg(m_db));
    }
    noteWrite();
    reload();
}

void HistoryStore::clear()
{
    exec(clearSql);
    noteWrite();
    reload();
}

void HistoryStore::noteWrite()
{
    ++m_writes;
    m_listedSearch.reset();
}

void HistoryStore::setEntries(QList<HistoryEntry> entries)
{
    if (entries == m_entries)
        return;
    m_entries = std::move(entries);
    emit entriesChanged();
}

void HistoryStore::setTotalCount(qint64 count)
{
    if (count == m_totalCount)
        return;
    m_totalCount = count;
    emit totalCountChanged();
}

} // namespace quenza
