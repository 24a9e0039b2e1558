#include "history/HistoryDatabase.h"

#include <QFile>

#include <sqlite3.h>

namespace quenza {

namespace {

QString columnText(sqlite3_stmt* statement, int column)
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return data ? QString::fromUtf8(data, sqlite3_column_bytes(statement, column)) : QString();
}

QList<HistoryDatabase::Row> readRows(sqlite3_stmt* statement)
{
    QList<HistoryDatabase::Row> result;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        result.append({columnText(statement, 0), sqlite3_column_double(statement, 1), columnText(statement, 2),
                       columnText(statement, 3), columnText(statement, 4), columnText(statement, 5)});
    }
    return result;
}

} // namespace

HistoryDatabase::HistoryDatabase(const QString& path)
{
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

HistoryDatabase::~HistoryDatabase()
{
    sqlite3_close_v2(m_db);
}

QStringList HistoryDatabase::query(const QString& sql) const
{
    QStringList result;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW)
            result.append(columnText(statement, 0));
    }
    sqlite3_finalize(statement);
    return result;
}

void HistoryDatabase::insert(const QList<Row>& rows)
{
    sqlite3_exec(m_db, "BEGIN;", nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(m_db,
                       "INSERT INTO history(id,ts,source,translation,from_lang,to_lang) VALUES(?,?,?,?,?,?);",
                       -1, &statement, nullptr);
    for (const Row& row : rows) {
        const QByteArray texts[] = {row.id.toUtf8(), row.source.toUtf8(), row.translation.toUtf8(),
                                    row.from.toUtf8(), row.to.toUtf8()};
        const int columns[] = {1, 3, 4, 5, 6};
        for (int i = 0; i < 5; ++i)
            sqlite3_bind_text(statement, columns[i], texts[i].constData(), static_cast<int>(texts[i].size()),
                              SQLITE_TRANSIENT);
        sqlite3_bind_double(statement, 2, row.ts);
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_exec(m_db, "COMMIT;", nullptr, nullptr, nullptr);
}

QList<HistoryDatabase::Row> HistoryDatabase::rows() const
{
    QList<Row> result;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db,
                           "SELECT id,ts,source,translation,from_lang,to_lang FROM history ORDER BY ts DESC;",
                           -1, &statement, nullptr) == SQLITE_OK)
        result = readRows(statement);
    sqlite3_finalize(statement);
    return result;
}

QList<HistoryDatabase::Row> HistoryDatabase::search(const QString& search) const
{
    QList<Row> result;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db,
                           "SELECT id,ts,source,translation,from_lang,to_lang FROM history "
                           "WHERE source LIKE ?1 OR translation LIKE ?1 ORDER BY ts DESC LIMIT 2000;",
                           -1, &statement, nullptr) == SQLITE_OK) {
        const QByteArray pattern = (u'%' + search + u'%').toUtf8();
        sqlite3_bind_text(statement, 1, pattern.constData(), static_cast<int>(pattern.size()), SQLITE_TRANSIENT);
        result = readRows(statement);
    }
    sqlite3_finalize(statement);
    return result;
}

} // namespace quenza
