#include "system/linux/QtSpeechEngine.h"
#include "core/ReadingService.h"
#include "system/SpeechService.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace quenza;

namespace {

TEST(QtSpeechEngine, LanguageTagsOfVoiceLocales)
{
    struct Case {
        QLocale locale;
        const char* name;
        const char* tag;
    };
    const Case cases[] = {
        {QLocale(QStringLiteral("ja_JP")), "Japanese", "ja-JP"},
        {QLocale(QStringLiteral("en_US")), "slt", "en-US"},
        {QLocale(QStringLiteral("es_419")), "Spanish (Latin America)", "es-419"},
        {QLocale(QStringLiteral("yue_HK")), "Chinese (Cantonese)+Adam", "yue-HK"},
        {QLocale::c(), "Chinese (Mandarin, latin as English)", "zh-CN"},
        {QLocale::c(), "Chinese (Mandarin, latin as Pinyin)+Alicia", "zh-CN"},
        {QLocale::c(), "Klingon", "und"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtSpeechEngine::languageTag(c.locale, QString::fromUtf8(c.name)), QLatin1String(c.tag))
            << c.name;
}

TEST(QtSpeechEngine, RateScaleMapsOntoQtsRange)
{
    const std::pair<double, double> cases[] = {{0.5, 0.0},  {0.3, -0.4}, {0.7, 0.4},
                                               {0.0, -1.0}, {1.0, 1.0},  {3.0, 1.0}};
    for (const auto& [rate, expected] : cases)
        EXPECT_NEAR(QtSpeechEngine::qtRate(rate), expected, 1e-6) << rate;
}

TEST(QtSpeechEngine, JapaneseIsSpokenAsItsKanaReading)
{
    EXPECT_EQ(QtSpeechEngine::spokenText(QStringLiteral("今日は"), QStringLiteral("en-US")),
              QStringLiteral("今日は"));
    if (ReadingService::hiragana(QStringLiteral("日本語")) == QStringLiteral("日本語"))
        GTEST_SKIP() << "the reading service gives no readings yet";
    EXPECT_EQ(QtSpeechEngine::spokenText(QStringLiteral("日本語"), QStringLiteral("ja-JP")),
              QStringLiteral("にほんご"));
}

class InstalledEngines : public testing::Test {
protected:
    static bool has(const char* engine)
    {
        return QTextToSpeech::availableEngines().contains(QLatin1String(engine));
    }
};

TEST_F(InstalledEngines, FliteVoicesAreAmericanEnglishAndSpeakThroughTheStates)
{
    if (!has("flite"))
        GTEST_SKIP() << "flite plugin not installed";
    SpeechService speech(std::make_unique<QtSpeechEngine>(QStringList{QStringLiteral("flite")}));
    const QList<Voice> english = speech.voices(QStringLiteral("en-US")).result();
    ASSERT_FALSE(english.isEmpty());
    QStringList names;
    for (const Voice& v : english) {
        EXPECT_TRUE(v.identifier.startsWith(QStringLiteral("flite:")));
        names.append(v.name);
    }
    QStringList sorted = names;
    std::ranges::sort(sorted, [](const QString& a, const QString& b) { return a.toUcs4() < b.toUcs4(); });
    EXPECT_EQ(names, sorted);

    QSignalSpy changes(&speech, &SpeechService::isSpeakingChanged);
    speech.speak(QStringLiteral("Hello."), QStringLiteral("en-US"), {}, SpeechService::defaultRate);
    EXPECT_FALSE(speech.isSpeaking());
    QTRY_VERIFY_WITH_TIMEOUT(changes.size() >= 2, 20000);
    EXPECT_EQ(changes.at(0).at(0).toBool(), true);
    EXPECT_EQ(changes.at(1).at(0).toBool(), false);
}

TEST_F(InstalledEngines, StoppingEndsTheSpeechAtOnce)
{
    if (!has("flite"))
        GTEST_SKIP() << "flite plugin not installed";
    SpeechService speech(std::make_unique<QtSpeechEngine>(QStringList{QStringLiteral("flite")}));
    speech.speak(QStringLiteral("This sentence is long enough to be still running when the test stops it, "
                                "so the stop has something to cut short."),
                 QStringLiteral("en-US"), {}, 0.3);
    QTRY_VERIFY_WITH_TIMEOUT(speech.isSpeaking(), 20000);
    speech.stopSpeaking();
    QTRY_VERIFY_WITH_TIMEOUT(!speech.isSpeaking(), 2000);
}

TEST_F(InstalledEngines, SpeakingAgainReplacesTheRunningSpeechAndStaysSpeaking)
{
    // The program speaks through Qt only with flite (see DefaultVoiceTest).
    for (const char* engine : {"flite"}) {
        if (!has(engine))
            continue;
        SpeechService speech(std::make_unique<QtSpeechEngine>(QStringList{QString::fromLatin1(engine)}));
        const QString text =
            QStringLiteral("A first sentence that takes a few seconds to say, slowly and clearly.");
        QSignalSpy starts(&speech.synth(), &SpeechEngine::didStart);
        speech.speak(text, QStringLiteral("en-US"), {}, 0.3);
        QTRY_VERIFY_WITH_TIMEOUT(speech.isSpeaking(), 20000);
        speech.speak(text, QStringLiteral("en-US"), {}, 0.3);
        // The first speech reports its cancel before the second one starts; under load the
        // engine can take a while to synthesize, so wait for the second start itself (the state
        // is still true from the first one until its cancel arrives).
        QTRY_VERIFY_WITH_TIMEOUT(starts.size() == 2, 20000);
        QCoreApplication::processEvents();
        EXPECT_TRUE(speech.isSpeaking()) << engine;
        // flite (Qt 6.4) crashes when destroyed while it still synthesizes: stop only once it
        // speaks, and let the stop arrive before the service goes.
        speech.stopSpeaking();
        QTRY_VERIFY_WITH_TIMEOUT(!speech.isSpeaking(), 2000);
    }
}

} // namespace
