#include "support/FakeSpeechService.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace quenza;

namespace {

Voice voice(const char* id, const char* name, const char* language,
            VoiceQuality quality = VoiceQuality::Default)
{
    return {QString::fromUtf8(id), QString::fromUtf8(name), QString::fromUtf8(language), quality};
}

QStringList identifiers(const QList<Voice>& voices)
{
    QStringList ids;
    for (const Voice& v : voices)
        ids.append(v.identifier);
    return ids;
}

struct OrderCase {
    const char* what;
    QList<Voice> installed;
    QStringList expected;
};

class VoiceOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(VoiceOrder, ListsTheLanguagesVoicesBestFirst)
{
    FakeSpeechService speech;
    speech.engine().voices = GetParam().installed;
    EXPECT_EQ(identifiers(speech.voices(QStringLiteral("ja-JP")).result()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    SpeechService, VoiceOrder,
    testing::Values(
        OrderCase{"quality before name",
                  {voice("a", "A", "ja-JP", VoiceQuality::Enhanced), voice("b", "B", "ja-JP"),
                   voice("c", "C", "ja-JP", VoiceQuality::Premium)},
                  {QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}},
        OrderCase{
            "name order is case sensitive code point order",
            {voice("k", "kyoko", "ja-JP"), voice("o", "Otoya", "ja-JP"), voice("h", "Hattori", "ja-JP")},
            {QStringLiteral("h"), QStringLiteral("o"), QStringLiteral("k")}},
        OrderCase{"other spellings of the language are not listed",
                  {voice("1", "Ja", "ja"), voice("2", "Underscore", "ja_JP"), voice("3", "Lower", "ja-jp"),
                   voice("4", "Right", "ja-JP"), voice("5", "English", "en-US")},
                  {QStringLiteral("4")}},
        OrderCase{"equal voices keep the platform's order",
                  {voice("second", "Same", "ja-JP"), voice("first", "Same", "ja-JP")},
                  {QStringLiteral("second"), QStringLiteral("first")}},
        // U+FF21 (fullwidth A) sorts before U+1F600 by scalar value, though not by UTF-16 unit;
        // a decomposed "e + accent" equals the composed letter and ties, keeping its place.
        OrderCase{"names compare as normalized scalar values",
                  {voice("emoji", "\xF0\x9F\x98\x80", "ja-JP"), voice("wide", "\xEF\xBC\xA1", "ja-JP"),
                   voice("composed", "\xC3\xA9", "ja-JP"), voice("decomposed", "e\xCC\x81", "ja-JP")},
                  {QStringLiteral("composed"), QStringLiteral("decomposed"), QStringLiteral("wide"),
                   QStringLiteral("emoji")}}),
    [](const auto& info) {
        QString name = QString::fromUtf8(info.param.what);
        name.replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char('\''));
        return name.toStdString();
    });

TEST(SpeechService, VoicesArriveWhenTheEngineHasListedThem)
{
    FakeSpeechService speech;
    speech.engine().holdVoices = true;
    speech.engine().voices = {voice("b", "B", "ja-JP"), voice("a", "A", "ja-JP"), voice("e", "E", "en-US")};
    QFuture<QList<Voice>> listed = speech.voices(QStringLiteral("ja-JP"));
    EXPECT_FALSE(listed.isFinished());
    speech.engine().releaseVoices();
    listed.waitForFinished();
    EXPECT_EQ(identifiers(listed.result()), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST(SpeechService, ChoosesThePreferredVoiceElseThePlatformsPickWithoutListingVoices)
{
    FakeSpeechService speech;
    FakeSpeechEngine& engine = speech.engine();
    engine.voices = {voice("plain", "Plain", "ja-JP"), voice("best", "Best", "ja-JP", VoiceQuality::Premium),
                     voice("english", "English", "en-US")};
    engine.platformVoices.insert(QStringLiteral("ko-KR"), voice("korean", "Korean", "ko-KR"));

    struct Case {
        const char* language;
        const char* preferred;
        std::optional<QString> expected;
    };
    // Without a voice of its own the utterance goes with its language: the engine chooses.
    const Case cases[] = {
        {"ja-JP", "english", QStringLiteral("english")}, // a known identifier wins whatever its language
        {"ja-JP", "not-installed", std::nullopt},
        {"ja-JP", "", std::nullopt},
        {"ko-KR", "", QStringLiteral("korean")},
        {"ko-KR", "not-installed", QStringLiteral("korean")},
        {"fr-FR", "", std::nullopt},
    };
    for (const Case& c : cases) {
        engine.spoken.clear();
        speech.speak(QStringLiteral("text"), QString::fromUtf8(c.language), QString::fromUtf8(c.preferred),
                     0.5);
        ASSERT_EQ(engine.spoken.size(), 1) << c.language << " " << c.preferred;
        const SpeechUtterance& utterance = engine.spoken.first();
        EXPECT_EQ(utterance.voice ? std::optional(utterance.voice->identifier) : std::nullopt, c.expected)
            << c.language << " " << c.preferred;
        EXPECT_EQ(utterance.language, QString::fromUtf8(c.language));
    }
    EXPECT_EQ(engine.listings, 0) << "speaking never lists the voices";
}

TEST(SpeechService, SpeakTrimsStopsTheCurrentSpeechAndPassesTheRate)
{
    FakeSpeechService speech;
    speech.speak(QStringLiteral("  \n こんにちは \t\n"), QStringLiteral("ja-JP"), {}, 0.3);
    EXPECT_EQ(speech.engine().stopCount, 1);
    ASSERT_EQ(speech.engine().spoken.size(), 1);
    EXPECT_EQ(speech.engine().spoken.first().text, QStringLiteral("こんにちは"));
    EXPECT_FLOAT_EQ(speech.engine().spoken.first().rate, 0.3F);
}

TEST(SpeechService, BlankTextNeitherStopsNorSpeaks)
{
    FakeSpeechService speech;
    speech.speak(QStringLiteral(" \n\r\t \n"), QStringLiteral("ja-JP"), {}, 0.5);
    EXPECT_EQ(speech.engine().stopCount, 0);
    EXPECT_TRUE(speech.engine().spoken.isEmpty());
}

TEST(SpeechService, IsSpeakingFollowsTheEngineReportsNotTheCalls)
{
    FakeSpeechService speech;
    QSignalSpy changes(&speech, &SpeechService::isSpeakingChanged);

    speech.speak(QStringLiteral("hello"), QStringLiteral("en-US"), {}, 0.5);
    QCoreApplication::processEvents();
    EXPECT_FALSE(speech.isSpeaking());

    speech.engine().reportStart();
    EXPECT_FALSE(speech.isSpeaking()) << "reports reach observers through the event loop";
    QCoreApplication::processEvents();
    EXPECT_TRUE(speech.isSpeaking());

    speech.engine().reportFinish();
    QCoreApplication::processEvents();
    EXPECT_FALSE(speech.isSpeaking());

    speech.engine().reportStart();
    speech.engine().reportCancel();
    speech.engine().reportStart();
    QCoreApplication::processEvents();
    EXPECT_TRUE(speech.isSpeaking()) << "reports apply in the order they arrive";

    speech.stopSpeaking();
    EXPECT_EQ(speech.engine().stopCount, 2);
    EXPECT_TRUE(speech.isSpeaking()) << "stopping waits for the engine's cancel report";
    EXPECT_EQ(changes.size(), 5);
}

} // namespace
