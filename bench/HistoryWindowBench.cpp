// A keystroke in the history window's search field until the list shows its new rows, over
// 100,000 stored rows: a changed search that scans every row for a few matches, one that fills
// the list with its 2,000 newest matches, and a typed character that narrows a short list.
#include "StoredHistory.h"
#include "history/HistoryView.h"
#include "history/HistoryWindowController.h"
#include "support/FakeClipboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>

#include <benchmark/benchmark.h>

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

// Lays out the visible rows and paints them.
void showList(HistoryView& view)
{
    view.list()->viewport()->repaint();
    QApplication::processEvents();
}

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
