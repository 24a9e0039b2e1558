#pragma once

#include "history/HistoryDatabase.h"
#include "history/HistoryStore.h"

#include <QTemporaryDir>
#include <QUuid>

#include <memory>

namespace quenza::bench {

inline constexpr int storedRows = 100000;

inline QString sourceText(int i)
{
    return QStringLiteral("Source sentence number %1 with a few more words in it").arg(i);
}

// A history store over `storedRows` rows on a temporary file, made once per benchmark program.
class StoredHistory {
public:
    StoredHistory()
    {
        m_store = std::make_unique<HistoryStore>([] { return true; }, path());
        QList<HistoryDatabase::Row> rows;
        rows.reserve(storedRows);
        for (int i = 0; i < storedRows; ++i) {
            rows.append({QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), 1.7e9 + i,
                         sourceText(i), QStringLiteral("第 %1 句译文，内容稍长一些").arg(i),
                         QStringLiteral("english"), QStringLiteral("chinese")});
        }
        HistoryDatabase(path()).insert(rows);
        m_store->reload();
    }

    HistoryStore& store() { return *m_store; }
    QString path() const { return m_dir.filePath(QStringLiteral("history.sqlite")); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<HistoryStore> m_store;
};

inline StoredHistory& history()
{
    static StoredHistory instance;
    return instance;
}

} // namespace quenza::bench
