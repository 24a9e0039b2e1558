#include "core/LanguageDetector.h"
#include "core/ReadingService.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quenza;

QString repeatTo(const QString& piece, qsizetype length)
{
    QString text;
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    return text;
}

void detectSentence(benchmark::State& state, const QString& text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LanguageDetector::detect(text));
}

void BM_DetectEnglishSentence(benchmark::State& state)
{
    detectSentence(state, QStringLiteral("The quick brown fox jumps over the lazy dog."));
}
BENCHMARK(BM_DetectEnglishSentence);

void BM_DetectChineseSentence(benchmark::State& state)
{
    detectSentence(state, QStringLiteral("我们今天去公园散步，天气非常好。"));
}
BENCHMARK(BM_DetectChineseSentence);

void BM_DetectLongChinese(benchmark::State& state)
{
    detectSentence(
        state,
        repeatTo(QStringLiteral("醫院裡燈火輝煌，護士忙碌地照顧病人，醫生仔細檢查每一份報告。"), 2000));
}
BENCHMARK(BM_DetectLongChinese);

void BM_DetectLongEnglish(benchmark::State& state)
{
    detectSentence(
        state, repeatTo(QStringLiteral("Large language models translate text where the user works. "), 2000));
}
BENCHMARK(BM_DetectLongEnglish);

const QString& japaneseText()
{
    static const QString text = repeatTo(
        QStringLiteral("今日は東京で友達とコーヒーを飲みながら、新しい仕事について話しました。"), 200);
    return text;
}

void BM_RomajiReading(benchmark::State& state)
{
    ReadingService::romaji(japaneseText()); // loads the dictionary
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadingService::romaji(japaneseText()));
}
BENCHMARK(BM_RomajiReading)->Unit(benchmark::kMicrosecond);

void BM_HiraganaReading(benchmark::State& state)
{
    ReadingService::hiragana(japaneseText());
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadingService::hiragana(japaneseText()));
}
BENCHMARK(BM_HiraganaReading)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
