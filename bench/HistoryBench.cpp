// The history store over 100,000 stored rows: the reuse lookup, a record while no window shows
// the list, the plain SQLite insert it is measured against, and the window's reload with and
// without a search.
#include "StoredHistory.h"

#include <QFile>
#include <QUuid>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

using namespace quenza;
using quenza::bench::history;
using quenza::bench::sourceText;
using quenza::bench::storedRows;

namespace {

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
BENCHMARK(record)->Unit(benchmark::kMicrosecond);

// One prepared, bound and stepped insert on a connection of its own: what a record costs at least.
void plainInsert(benchmark::State& state)
{
    history();
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(history().path()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    int i = 0;
    for (auto _ : state) {
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(
            db, "INSERT INTO history(id,ts,source,translation,from_lang,to_lang) VALUES(?,?,?,?,?,?);", -1,
            &insert, nullptr);
        const QByteArray id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toUtf8();
        const QByteArray source = QStringLiteral("plain text %1").arg(i++).toUtf8();
        sqlite3_bind_text(insert, 1, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 2, 1.8e9 + i);
        sqlite3_bind_text(insert, 3, source.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, "新译文", -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, "english", -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 6, "chinese", -1, SQLITE_TRANSIENT);
        benchmark::DoNotOptimize(sqlite3_step(insert));
        sqlite3_finalize(insert);
    }
    sqlite3_close_v2(db);
}
BENCHMARK(plainInsert)->Unit(benchmark::kMicrosecond);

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
