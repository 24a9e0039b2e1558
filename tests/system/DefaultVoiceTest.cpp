// Read-aloud in a language without a voice of its own speaks with the engine's default voice.
#include "system/SpeechService.h"
#include "system/linux/QtSpeechEngine.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextToSpeech>

#include <memory>

#include <gtest/gtest.h>

using namespace quenza;

namespace {

TEST(DefaultVoice, ALanguageWithoutVoicesGetsTheEnginesDefaultNotTheLastOneUsed)
{
    // The program speaks through Qt only with flite, where speech-dispatcher cannot be reached;
    // speech-dispatcher itself is served by SpeechDispatcherEngine (SpeechDispatcherEngineTest).
    for (const char* name : {"flite"}) {
        const QString engineName = QString::fromLatin1(name);
        if (!QTextToSpeech::availableEngines().contains(engineName))
            continue;
        auto engine = std::make_unique<QtSpeechEngine>(QStringList{engineName});
        QtSpeechEngine& synth = *engine;
        SpeechService speech(std::move(engine));
        // Each word is let finish: flite (Qt 6.4) crashes when speech is stopped and started
        // again in quick succession.
        QSignalSpy finishes(&synth, &SpeechEngine::didFinish);
        QSignalSpy cancels(&synth, &SpeechEngine::didCancel);
        // flite also crashes now and then when the next word follows the end report at once: let
        // its audio output wind down first.
        const auto waitForEnd = [&](qsizetype count) {
            const bool ended =
                QTest::qWaitFor([&] { return finishes.size() + cancels.size() >= count; }, 20000);
            QTest::qWait(300);
            return ended;
        };
        // Klingon has no voice anywhere: the first utterance shows the engine's default.
        ASSERT_TRUE(speech.voices(QStringLiteral("tlh")).result().isEmpty());
        speech.speak(QStringLiteral("zero"), QStringLiteral("tlh"), {}, SpeechService::defaultRate);
        const QString defaultVoice = synth.lastVoiceName();
        ASSERT_TRUE(waitForEnd(1)) << name;

        // Any installed voice other than the default one.
        std::optional<Voice> other;
        for (const QString& language : {QStringLiteral("en-US"), QStringLiteral("ja-JP"), QStringLiteral("zh-CN"),
                                        QStringLiteral("de-DE")}) {
            for (const Voice& voice : speech.voices(language).result()) {
                if (voice.name != defaultVoice && !other)
                    other = voice;
            }
        }
        if (!other)
            continue;
        speech.speak(QStringLiteral("one"), other->language, other->identifier, SpeechService::defaultRate);
        EXPECT_EQ(synth.lastVoiceName(), other->name) << name;
        ASSERT_TRUE(waitForEnd(2)) << name;

        speech.speak(QStringLiteral("two"), QStringLiteral("tlh"), {}, SpeechService::defaultRate);
        EXPECT_EQ(synth.lastVoiceName(), defaultVoice) << name;
        ASSERT_TRUE(waitForEnd(3)) << name;
    }
}

} // namespace
