// A reply of many megabytes in small events, served from a thread of its own: the longest time the
// engine keeps the event loop's thread busy at once (a 1 ms heartbeat timer's longest gap), the
// process's peak memory growth, and how much of the reply was read before the stream ended.
#include "BusyWatch.h"
#include "EndlessEvents.h"
#include "ProcessMemory.h"
#include "ServerThread.h"
#include "core/TranslationEngine.h"
#include "support/LocalHttpServer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <optional>

using namespace quenza;
using quenza::bench::peakResidentKiB;
using quenza::bench::ServerThread;
using quenza::test::LocalHttpServer;

namespace {

void BM_LargeStreamOfSmallEvents(benchmark::State& state)
{
    const qint64 total = state.range(0) * 1000 * 1000;
    ServerThread serverThread;
    QNetworkAccessManager network;
    const TranslationEngine engine(network);
    TranslationConfig config;
    config.requestTimeout = 60;
    config.cloud = true;
    serverThread.run([&] { config.apiBaseURL = serverThread.server().url(); });

    const long before = peakResidentKiB();
    std::atomic<qint64> written = 0;
    double longestBusyMs = 0;
    qint64 pieceBytes = 0;
    std::optional<TranslationError> outcome;
    for (auto _ : state) {
        written = 0;
        pieceBytes = 0;
        serverThread.run([&] { serverThread.server().enqueue(bench::endlessEvents(total, 0, written)); });
        QEventLoop loop;
        bench::BusyWatch watch;
        TranslationStream::Callbacks callbacks;
        callbacks.onPiece = [&](const QString& piece) { pieceBytes += piece.size(); };
        callbacks.onFinished = [&](const std::optional<TranslationError>& error) {
            outcome = error;
            loop.quit();
        };
        watch.start();
        auto stream = engine.translate(QStringLiteral("x"), Language::english, {}, config, std::move(callbacks));
        loop.exec();
        longestBusyMs = std::max(longestBusyMs, watch.longestMs());
    }
    state.counters["offered_MB"] = double(total) / 1e6;
    state.counters["sent_MB"] = double(written) / 1e6;
    state.counters["text_Mchars"] = double(pieceBytes) / 1e6;
    state.counters["longest_busy_ms"] = longestBusyMs;
    state.counters["peak_growth_MiB"] = double(peakResidentKiB() - before) / 1024.0;
    state.SetLabel(outcome ? outcome->errorDescription().toStdString() : std::string("complete"));
}
BENCHMARK(BM_LargeStreamOfSmallEvents)->Arg(5)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
