// The history store over 100,000 stored rows: the reuse lookup, a record (which ends with a
// reload) and the window's reload with and without a search.
#include "history/HistoryDatabase.h"
#include "history/HistoryStore.h"

#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <memory>

using namespace quenza;

namespace {

constexpr int storedRows = 100000;

QString sourceText(int i)
{
    return QStringLiteral("Source sentence number %1 with a few more words in it").arg(i);
}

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

private:
    QString path() const { return m_dir.filePath(QStringLiteral("history.sqlite")); }

    QTemporaryDir m_dir;
    std::unique_ptr<HistoryStore> m_store;
};

StoredHistory& history()
{
    static StoredHistory instance;
    return instance;
}

void latestTranslation(benchmark::State& state)
{
    HistoryStore& store = history().store();
    int i = 0;
    for (auto _ : state) {
        auto found = store.latestTranslation(sourceText(i), Language::chinese);
        benchmark::DoNotOptimize(found);
        i = (i + 7919) % storedRows;
    }
}
BENCHMARK(latestTranslation)->Unit(benchmark::kMicrosecond);

void record(benchmark::State& state)
{
    HistoryStore& store = history().store();
    store.setSearch(QString());
    int i = 0;
    for (auto _ : state)
        store.record(QStringLiteral("new text %1").arg(i++), QStringLiteral("新译文"), Language::english,
                     Language::chinese);
}
BENCHMARK(record)->Unit(benchmark::kMillisecond);

void reload(benchmark::State& state)
{
    HistoryStore& store = history().store();
    store.setSearch(QString());
    for (auto _ : state)
        store.reload();
}
BENCHMARK(reload)->Unit(benchmark::kMillisecond);

void reloadWithSearch(benchmark::State& state)
{
    HistoryStore& store = history().store();
    store.setSearch(QStringLiteral("number 4242"));
    for (auto _ : state)
        store.reload();
    store.setSearch(QString());
}
BENCHMARK(reloadWithSearch)->Unit(benchmark::kMillisecond);

} // namespace
