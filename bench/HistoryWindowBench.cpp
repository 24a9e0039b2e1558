// A keystroke in the history window's search field until the list shows its new rows, over
// 100,000 stored rows: a changed search that scans every row for a few matches, one that fills
// the list with its 2,000 newest matches, and a typed character that narrows a short list. The
// search waits for a pause in typing and runs off the GUI thread; typing a word key by key
// reports the longest time the GUI thread was busy at once and the time from the last key to
// the rows.
#include "BusyWatch.h"
#include "StoredHistory.h"
#include "history/HistoryView.h"
#include "history/HistoryWindowController.h"
#include "support/FakeClipboard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

using namespace quenza;

namespace {

HistoryWindowController& window()
{
    static test::FakeClipboard clipboard;
    static HistoryWindowController controller(bench::history().store(), clipboard);
    controller.show();
    QApplication::processEvents();
    return controller;
}

// Runs the event loop for `time`, or until `done`; unlike QTest's waits it never sleeps, so a
// timer of the GUI thread runs as soon as it is due.
void runEventLoop(std::chrono::milliseconds time, const std::function<bool()>& done = {})
{
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done && done())
            loop.quit();
    });
    end.start(time);
    check.start(1);
    loop.exec();
}

// Waits for the search's answer, then lays out the visible rows and paints them.
void showList(HistoryView& view)
{
    runEventLoop(std::chrono::seconds(10), [&] { return !view.isSearchPending(); });
    if (view.isSearchPending())
        qFatal("the search did not answer");
    view.list()->viewport()->repaint();
    QApplication::processEvents();
}

// Types `word` a key every `keyGap`, as a person does, watching the GUI thread with a timer that
// wants to run every millisecond: the longest gap between its runs is the longest block.
void typeWordKeyByKey(benchmark::State& state, const QString& word, std::chrono::milliseconds keyGap)
{
    HistoryView& view = *window().view();
    double longestBlockMs = 0;
    double resultsAfterLastKeyMs = 0;
    for (auto _ : state) {
        view.searchField()->clear();
        showList(view);
        bench::BusyWatch watch;
        watch.start();
        for (qsizetype typed = 1; typed <= word.size(); ++typed) {
            view.searchField()->setText(word.first(typed));
            runEventLoop(keyGap);
        }
        QElapsedTimer afterLastKey;
        afterLastKey.start();
        showList(view);
        const double results = afterLastKey.nsecsElapsed() / 1e6 + static_cast<double>(keyGap.count());
        watch.stop();
        longestBlockMs = std::max(longestBlockMs, watch.longestMs());
        resultsAfterLastKeyMs = std::max(resultsAfterLastKeyMs, results);
    }
    state.counters["longestGuiBlockMs"] = longestBlockMs;
    state.counters["resultsAfterLastKeyMs"] = resultsAfterLastKeyMs;
    state.counters["rows"] = view.list()->model()->rowCount();
    view.searchField()->clear();
}

void typingAWordWithFewMatches(benchmark::State& state)
{
    typeWordKeyByKey(state, QStringLiteral("number 4242"), std::chrono::milliseconds(40));
}
BENCHMARK(typingAWordWithFewMatches)->Unit(benchmark::kMillisecond)->Iterations(3);

void searchKeystroke(benchmark::State& state, const QString& first, const QString& second)
{
    HistoryView& view = *window().view();
    bool flip = false;
    for (auto _ : state) {
        view.searchField()->setText((flip = !flip) ? first : second);
        showList(view);
    }
    state.counters["rows"] = view.list()->model()->rowCount();
    view.searchField()->clear();
}

void searchNarrowingKeystroke(benchmark::State& state)
{
    HistoryView& view = *window().view();
    for (auto _ : state) {
        state.PauseTiming();
        view.searchField()->setText(QStringLiteral("number 424"));
        showList(view);
        state.ResumeTiming();
        view.searchField()->setText(QStringLiteral("number 4242"));
        showList(view);
    }
    state.counters["rows"] = view.list()->model()->rowCount();
    view.searchField()->clear();
}
BENCHMARK(searchNarrowingKeystroke)->Unit(benchmark::kMillisecond);

void searchFewMatches(benchmark::State& state)
{
    searchKeystroke(state, QStringLiteral("number 4242"), QStringLiteral("number 4243"));
}
BENCHMARK(searchFewMatches)->Unit(benchmark::kMillisecond);

void searchManyMatches(benchmark::State& state)
{
    searchKeystroke(state, QStringLiteral("sentence"), QStringLiteral("sentenc"));
}
BENCHMARK(searchManyMatches)->Unit(benchmark::kMillisecond);

} // namespace
