// The settings window from the first show() to its first paint: what a user waits for after
// choosing the settings item. Stores on a preferences file of a long-used installation, a
// glossary of twenty pairs or of ten thousand, and a few voices; the keychain is kept in memory.
// Each run opens one window, so the statistics are over whole openings.
#include "FirstPaint.h"
#include "ProcessMemory.h"
#include "RunSpread.h"
#include "settings/AuthStore.h"
#include "settings/BillingStore.h"
#include "settings/GlossaryStore.h"
#include "settings/SettingsStore.h"
#include "settings/UsageStore.h"
#include "settings/UserDefaults.h"
#include "settings/views/SettingsView.h"
#include "settings/views/SettingsWindowController.h"
#include "support/FakeSpeechService.h"
#include "support/InMemorySecretStore.h"
#include "support/ScopedKeychainBackend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace quenza;
using quenza::bench::reportSpread;
using quenza::bench::residentMiB;

namespace {

constexpr int kRuns = 12;

// The stores a settings window is built on, with `termCount` glossary pairs.
struct SettingsStores {
    explicit SettingsStores(int termCount)
    {
        QList<GlossaryTerm> terms;
        terms.reserve(termCount);
        for (int i = 0; i < termCount; ++i)
            terms.append(
                GlossaryTerm::make(QStringLiteral("术语%1").arg(i), QStringLiteral("用語%1").arg(i)));
        glossary.setTerms(terms);
        for (int i = 0; i < 6; ++i)
            speech.engine().voices.append(Voice{QStringLiteral("speechd:v%1").arg(i),
                                                QStringLiteral("Voice %1").arg(i), QStringLiteral("ja-JP")});
    }

    SettingsView::Stores stores() { return {settings, glossary, usage, billing, auth, speech}; }

    test::InMemorySecretStore secrets;
    test::ScopedKeychainBackend keychain{secrets};
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + QStringLiteral("/preferences.json")};
    SettingsStore settings{defaults};
    GlossaryStore glossary{dir.path() + QStringLiteral("/glossary.json")};
    UsageStore usage{defaults};
    QNetworkAccessManager network;
    std::function<QUrl()> nowhere = [] { return QUrl(QStringLiteral("http://127.0.0.1:9/")); };
    std::function<bool(const QUrl&)> noBrowser = [](const QUrl&) { return false; };
    AuthStore auth{nowhere, defaults, network, noBrowser};
    BillingStore billing{nowhere, [] { return std::optional<QString>(); }, network, noBrowser};
    FakeSpeechService speech;
    DesktopActions desktop{[](bool) { return true; }, [] { return false; }, [] {}};
};

// Milliseconds from `act` until the next paint has reached a widget.
double msUntilPainted(bench::FirstPaint& firstPaint, const std::function<void()>& act)
{
    firstPaint.painted = false;
    QElapsedTimer clock;
    clock.start();
    act();
    while (!firstPaint.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Opening the window, on its first tab.
void BM_SettingsWindowFirstPaint(benchmark::State& state)
{
    SettingsStores stores(static_cast<int>(state.range(0)));
    bench::FirstPaint firstPaint;
    qApp->installEventFilter(&firstPaint);
    std::vector<double> runs;
    double growthMiB = 0;
    for (auto _ : state) {
        // The resident set, not its peak: the window's share is the growth while it is open.
        const double before = residentMiB();
        SettingsWindowController controller(stores.stores(), stores.desktop);
        const double ms = msUntilPainted(firstPaint, [&] { controller.show(); });
        growthMiB = std::max(growthMiB, residentMiB() - before);
        state.SetIterationTime(ms / 1e3);
        runs.push_back(ms);
    }
    qApp->removeEventFilter(&firstPaint);
    reportSpread(state, std::move(runs));
    state.counters["window_MiB"] = growthMiB;
}
BENCHMARK(BM_SettingsWindowFirstPaint)
    ->Arg(20)
    ->Arg(10000)
    ->Iterations(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Turning to the translation tab of an open window, scrolled down to the glossary.
void BM_GlossaryFirstPaint(benchmark::State& state)
{
    SettingsStores stores(static_cast<int>(state.range(0)));
    bench::FirstPaint firstPaint;
    qApp->installEventFilter(&firstPaint);
    std::vector<double> runs;
    for (auto _ : state) {
        SettingsWindowController controller(stores.stores(), stores.desktop);
        msUntilPainted(firstPaint, [&] { controller.show(); });
        const double ms = msUntilPainted(firstPaint, [&] {
            controller.view()->setCurrentIndex(1);
            auto* area = qobject_cast<QScrollArea*>(controller.view()->currentWidget());
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        });
        state.SetIterationTime(ms / 1e3);
        runs.push_back(ms);
        auto* area = qobject_cast<QScrollArea*>(controller.view()->currentWidget());
        if (area->verticalScrollBar()->value() == 0) {
            state.SkipWithError("the page was not scrolled down to the glossary");
            break;
        }
    }
    qApp->removeEventFilter(&firstPaint);
    reportSpread(state, std::move(runs));
}
BENCHMARK(BM_GlossaryFirstPaint)
    ->Arg(20)
    ->Arg(10000)
    ->Iterations(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
