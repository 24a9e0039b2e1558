// A reply of up to many megabytes in small events, from a server on a thread of its own, through the real
// engine, session and floating panel: the longest time the GUI thread is busy at once (a 1 ms
// heartbeat timer's longest gap once the panel is shown), the run's peak memory growth and how much
// text the panel showed. Run either as one paragraph or with a line break every 40 events; a run
// that is not done after two minutes is stopped and reports what it reached.
#include "ServerThread.h"
#include "BusyWatch.h"
#include "EndlessEvents.h"
#include "ProcessMemory.h"
#include "panel/FloatingPanelController.h"
#include "panel/SessionFixture.h"
#include "support/FakeWindowSystem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>

using namespace quenza;
using quenza::bench::resetPeakResident;
using quenza::bench::ServerThread;
using quenza::bench::statusKiB;
using quenza::test::LocalHttpServer;

namespace {

constexpr int kGiveUpSeconds = 120;

void BM_LargeStreamIntoThePanel(benchmark::State& state)
{
    const qint64 total = state.range(0) * 1000;
    const int lineEvery = int(state.range(1));
    ServerThread serverThread;
    test::SessionFixture f;
    test::FakeWindowSystem windows;
    QUrl url;
    serverThread.run([&] { url = serverThread.server().url(); });
    f.useCustomService(url);
    f.settings.setDefaultTargetLanguageRaw(QStringLiteral("chinese"));
    FloatingPanelController controller(f.session, f.settings, windows.ports());

    const qint64 self = QCoreApplication::applicationPid();
    resetPeakResident();
    const qint64 before = statusKiB(self, "VmRSS:");
    std::atomic<qint64> written = 0;
    double longestBusyMs = 0;
    double elapsedSeconds = 0;
    for (auto _ : state) {
        written = 0;
        serverThread.run(
            [&] { serverThread.server().enqueue(bench::endlessEvents(total, lineEvery, written)); });
        QEventLoop loop;
        QElapsedTimer sinceStart;
        bench::BusyWatch watch([&] {
            const auto phase = f.session.phase().kind();
            if (phase == TranslationViewModel::Phase::done || phase == TranslationViewModel::Phase::error ||
                sinceStart.elapsed() > kGiveUpSeconds * 1000)
                loop.quit();
        });
        sinceStart.start();
        f.session.setSource(QStringLiteral("x"), false, std::nullopt);
        controller.show(PanelMode::selection, QRectF(100, 100, 200, 18));
        // Counted from the shown panel on: the first show builds the panel, which the first-paint
        // benchmark measures, and would hide the stream's figure in the first run.
        watch.start();
        loop.exec();
        longestBusyMs = std::max(longestBusyMs, watch.longestMs());
        elapsedSeconds = double(sinceStart.elapsed()) / 1000.0;
    }
    state.counters["offered_MB"] = double(total) / 1e6;
    state.counters["sent_MB"] = double(written) / 1e6;
    state.counters["shown_Mchars"] = double(f.session.translatedText().size()) / 1e6;
    state.counters["elapsed_s"] = elapsedSeconds;
    state.counters["longest_busy_ms"] = longestBusyMs;
    state.counters["peak_growth_MiB"] = double(statusKiB(self, "VmHWM:") - before) / 1024.0;
    const auto phase = f.session.phase();
    state.SetLabel(phase.kind() == TranslationViewModel::Phase::done    ? std::string("complete")
                   : phase.kind() == TranslationViewModel::Phase::error ? phase.message().toStdString()
                                                                        : std::string("stopped"));
    controller.hide();
}
BENCHMARK(BM_LargeStreamIntoThePanel)
    ->ArgNames({"kB", "lineEvery"})
    ->Args({1000, 0})
    ->Args({50000, 0})
    ->Args({50000, 40})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
