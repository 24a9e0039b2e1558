#pragma once

#include "core/Language.h"
#include "history/HistoryEntry.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct sqlite3;

namespace quenza {

class HistorySearcher;

// The local translation history in an SQLite database: records each finished translation, finds
// an earlier translation of the same text into the same language, and lists, searches, deletes
// and clears the entries. Without a database (it could not be opened) it behaves as an empty store.
class HistoryStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<quenza::HistoryEntry> entries READ entries NOTIFY entriesChanged)
    Q_PROPERTY(qint64 totalCount READ totalCount NOTIFY totalCountChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)

public:
    static constexpr int displayLimit = 2000;

    // `isEnabled` decides whether `record` writes; no `databasePath` means `defaultDatabasePath()`.
    explicit HistoryStore(std::function<bool()> isEnabled, std::optional<QString> databasePath = std::nullopt,
                          QObject* parent = nullptr);
    ~HistoryStore() override;

    // "Quenza/history.sqlite" under the user's data folder, or under the user's runtime folder when
    // that folder cannot be found or made; empty (no history) when neither exists.
    static QString defaultDatabasePath();

    // Newest first, at most `displayLimit`, filtered by `search`. A list left behind by `record`
    // while nothing showed it is read again here first.
    const QList<HistoryEntry>& entries() const;
    // The number of stored rows, whatever the search.
    qint64 totalCount() const { return m_totalCount; }
    bool hasDatabase() const { return m_db != nullptr; }

    const QString& search() const { return m_search; }
    // Takes effect at the next `reload()`.
    void setSearch(const QString& search);

    // While the list is not shown, `record` only counts its new row and leaves the list to be read
    // again when it is shown or asked for, so recording costs no more than the insert. Showing it
    // brings the list up to date at once.
    void setListShown(bool shown);
    bool isListShown() const { return m_listShown; }

    void record(const QString& source, const QString& translation, Language from, Language to);
    // Not gated by `isEnabled`: lookups go on while saving is off.
    std::optional<QString> latestTranslation(const QString& source, Language target) const;
    void reload();
    // SQLite's LIKE with the pattern "%search%": "%" and "_" are wildcards, ASCII letters match
    // regardless of case, a text ends at its first NUL.
    static bool likeMatches(QStringView text, QStringView search);
    // `setSearch` then `reload`, for the window's search field as the user types: when the new
    // search only narrows a list that held every match of the previous one (the previous text is
    // part of the new, and fewer than `displayLimit` rows), and nothing was written through the
    // store since, the list is filtered in memory with the same LIKE rules instead of read again;
    // otherwise the search runs on a thread of its own and its rows arrive later
    // (entriesChanged); until then the list stays. A newer search replaces one still running.
    void applySearchInBackground(const QString& search);
    // A search of `applySearchInBackground` has not answered yet.
    bool isSearching() const { return m_searching; }
    void deleteEntry(const HistoryEntry& entry);
    void clear();

signals:
    void entriesChanged();
    void totalCountChanged();
    void searchChanged();

private:
    void open(const QString& path);
    // The search answered at once: from the list in memory, or read again.
    void applySearch(const QString& search);
    bool openConnection(const QString& path);
    // False when the file turned out to be damaged.
    bool createSchema();
    // SQLite's result code.
    int exec(const char* sql);
    void setEntries(QList<HistoryEntry> entries);
    // The list in memory held every match of the listed search, which `search` narrows.
    bool narrowsListedSearch(const QString& search) const;
    void filterListedEntries(const QString& search);
    void noteWrite();
    // None when the query cannot be prepared.
    std::optional<QList<HistoryEntry>> queryEntries() const;
    void setTotalCount(qint64 count);

    std::function<bool()> m_isEnabled;
    QString m_path;
    sqlite3* m_db = nullptr;
    std::unique_ptr<HistorySearcher> m_searcher;
    // Counts the writes through the store, so that an answer read before one is not shown.
    quint64 m_writes = 0;
    bool m_searching = false;
    // Whether idx_history_ts_text could be made; without it a search takes the plain query.
    mutable bool m_hasSearchIndex = false;
    mutable QList<HistoryEntry> m_entries;
    mutable bool m_entriesStale = false;
    // The search `m_entries` was read with; none once a write made the list out of date.
    mutable std::optional<QString> m_listedSearch;
    bool m_listShown = false;
    qint64 m_totalCount = 0;
    QString m_search;
};

} // namespace quenza
