#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

namespace quenza {

// Direct access to a history database file, for setting up rows and checking what is stored.
class HistoryDatabase {
public:
    struct Row {
        QString id;
        double ts;
        QString source;
        QString translation;
        QString from;
        QString to;
    };

    explicit HistoryDatabase(const QString& path);
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase&) = delete;
    HistoryDatabase& operator=(const HistoryDatabase&) = delete;

    bool isOpen() const { return m_db != nullptr; }
    // Runs `sql` and returns the first column of each row as text (empty list on failure).
    QStringList query(const QString& sql) const;
    void insert(const QList<Row>& rows);
    QList<Row> rows() const; // newest first
    // The plain search of the list: LIKE "%search%" over both texts, newest first, at most 2,000.
    QList<Row> search(const QString& search) const;
    QString integrityCheck() const { return query(QStringLiteral("PRAGMA integrity_check;")).join(u'\n'); }

private:
    sqlite3* m_db = nullptr;
};

} // namespace quenza
