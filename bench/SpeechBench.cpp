// Read-aloud on speech-dispatcher: the time from the first request to the daemon's start report,
// and the cost of reading the voice list (linear in its lines).
#include "RunSpread.h"
#include "system/SpeechService.h"
#include "system/linux/SpeechDispatcherEngine.h"
#include "system/linux/SpeechDispatcherVoiceReader.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

using namespace quenza;

namespace {

// An answer shaped as espeak-ng's: each voice with a hundred variants.
QByteArray voiceListAnswer(int lines)
{
    QByteArray answer;
    for (int i = 0; i < lines; ++i) {
        const QByteArray voice = "Voice" + QByteArray::number(i / 100);
        answer += i % 100 == 0 ? "249-" + voice + "\tja\tnone\r\n"
                               : "249-" + voice + "+V" + QByteArray::number(i % 100) + "\tja\tV" +
                                     QByteArray::number(i % 100) + "\r\n";
    }
    return answer + "249 OK VOICE LIST SENT\r\n";
}

void BM_ReadVoiceList(benchmark::State& state)
{
    const QByteArray answer = voiceListAnswer(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(SpeechDispatcherVoiceReader::read(answer));
    state.SetComplexityN(state.range(0));
}

// Each run connects anew, as the first read-aloud of a session does.
void BM_FirstReadAloudStartsSpeaking(benchmark::State& state)
{
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto engine = SpeechDispatcherEngine::open();
        if (!engine) {
            state.SkipWithError("speech-dispatcher is not available");
            return;
        }
        SpeechService speech(std::move(engine));
        QEventLoop loop;
        QObject::connect(&speech, &SpeechService::isSpeakingChanged, &loop, [&](bool speaking) {
            if (speaking)
                loop.quit();
        });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        speech.speak(QStringLiteral("今日はいい天気です。"), QStringLiteral("ja-JP"), {}, SpeechService::defaultRate);
        loop.exec();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        milliseconds.push_back(seconds * 1000.0);
        speech.stopSpeaking();
        QEventLoop settle;
        QTimer::singleShot(300, &settle, &QEventLoop::quit);
        settle.exec();
    }
    bench::reportSpread(state, std::move(milliseconds));
}

void BM_ListVoicesFromTheDaemon(benchmark::State& state)
{
    auto engine = SpeechDispatcherEngine::open();
    if (!engine) {
        state.SkipWithError("speech-dispatcher is not available");
        return;
    }
    SpeechService speech(std::move(engine));
    qsizetype count = 0;
    for (auto _ : state) {
        auto listed = speech.voices(QStringLiteral("ja-JP"));
        listed.waitForFinished();
        count = listed.result().size();
    }
    state.counters["ja_voices"] = static_cast<double>(count);
}

} // namespace

BENCHMARK(BM_ReadVoiceList)->RangeMultiplier(2)->Range(1 << 11, 1 << 15)->Complexity(benchmark::oN);
BENCHMARK(BM_FirstReadAloudStartsSpeaking)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListVoicesFromTheDaemon)->Iterations(5)->Unit(benchmark::kMillisecond);
