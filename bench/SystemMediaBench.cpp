// Recognition time of screenshot text and the dictation's real-time factor.
#include "support/FileAudioInput.h"
#include "support/TextImage.h"
#include "system/OCRService.h"
#include "system/linux/PocketSphinxModuleProvider.h"
#include "system/linux/TesseractModuleRecognizer.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace quenza;

namespace {

void BM_RecognizeTwoLines(benchmark::State& state)
{
    OCRService ocr(nullptr, std::make_shared<TesseractModuleRecognizer>());
    const QImage image =
        textImage({QStringLiteral("日本語のテキスト"), QStringLiteral("Hello World")}, {800, 200});
    // The engine loads once and is kept: the first recognition is not part of the figure.
    const auto loadStart = std::chrono::steady_clock::now();
    ocr.recognize(image);
    state.counters["first_s"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - loadStart).count();
    for (auto _ : state)
        benchmark::DoNotOptimize(ocr.recognize(image));
}
BENCHMARK(BM_RecognizeTwoLines)->Unit(benchmark::kMillisecond)->Iterations(5);

// A typical dragged region, 600×200; with a frame (argument 1) it is the same snippet dragged
// 24 pixels too wide into a dark window border.
void BM_RecognizeSnippet(benchmark::State& state)
{
    OCRService ocr(nullptr, std::make_shared<TesseractModuleRecognizer>());
    const QImage snippet =
        textImage({QStringLiteral("日本語のテキスト"), QStringLiteral("Hello World")}, {600, 200});
    QImage image = snippet;
    if (state.range(0) != 0) {
        image = QImage(snippet.size().grownBy(QMargins(24, 24, 24, 24)), QImage::Format_RGB32);
        image.fill(QColor(40, 40, 40));
        QPainter(&image).drawImage(24, 24, snippet);
    }
    ocr.recognize(image);
    for (auto _ : state)
        benchmark::DoNotOptimize(ocr.recognize(image));
}
BENCHMARK(BM_RecognizeSnippet)
    ->ArgName("framed")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// Decodes the whole recording as fast as possible and waits for the final transcript.
double decodeSeconds(SpeechRecognizer& recognizer, const AudioBuffer& samples)
{
    auto request = std::make_shared<SpeechRecognitionRequest>();
    std::mutex mutex;
    std::condition_variable done;
    bool final = false;
    const auto start = std::chrono::steady_clock::now();
    auto task = recognizer.recognitionTask(request, [&](const SpeechRecognitionResult& result) {
        if (result.isFinal || result.error) {
            std::lock_guard lock(mutex);
            final = true;
            done.notify_all();
        }
    });
    for (std::size_t at = 0; at < samples.size(); at += 1024)
        request->append(
            AudioBuffer(samples.begin() + static_cast<std::ptrdiff_t>(at),
                        samples.begin() + static_cast<std::ptrdiff_t>(std::min(at + 1024, samples.size()))));
    request->endAudio();
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return final; });
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_DictationRealTimeFactor(benchmark::State& state)
{
    const AudioBuffer samples =
        FileAudioInput::readSamples(QStringLiteral("/usr/share/pocketsphinx/test/data/goforward.raw"));
    PocketSphinxModuleProvider provider;
    auto recognizer = provider.recognizer(QLocale(QStringLiteral("en-US")));
    if (!recognizer || samples.empty()) {
        state.SkipWithError("model or test recording missing");
        return;
    }
    const double audioSeconds = static_cast<double>(samples.size()) / AudioInput::sampleRate;
    state.counters["first_rtf"] = decodeSeconds(*recognizer, samples) / audioSeconds; // includes loading
    double total = 0;
    for (auto _ : state)
        total += decodeSeconds(*recognizer, samples);
    state.counters["rtf"] = total / static_cast<double>(state.iterations()) / audioSeconds;
}
BENCHMARK(BM_DictationRealTimeFactor)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
