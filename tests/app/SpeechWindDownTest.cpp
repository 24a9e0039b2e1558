#include "app/SpeechWindDown.h"
#include "support/FakeSpeechService.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quenza;
using namespace std::chrono_literals;

namespace {

struct Speaking {
    // Starts read-aloud as far as the service can tell.
    void start()
    {
        speech.speak(QStringLiteral("你好"), QStringLiteral("zh-CN"), QString(), 0.5);
        speech.engine().reportStart();
        ASSERT_TRUE(QTest::qWaitFor([&] { return speech.isSpeaking(); }, 1000));
    }
    FakeSpeechService speech;
};

TEST(SpeechWindDown, StopsAndWaitsForTheEngineToSayItStopped)
{
    Speaking s;
    s.start();
    const int stops = s.speech.engine().stopCount;
    QTimer::singleShot(10, &s.speech.engine(), [&] { s.speech.engine().reportCancel(); });
    SpeechWindDown::stopAndSettle(s.speech, 5s);
    EXPECT_GT(s.speech.engine().stopCount, stops);
    EXPECT_FALSE(s.speech.isSpeaking()) << "returned after the engine's report";
}

TEST(SpeechWindDown, AnEngineThatNeverAnswersIsLeftAfterTheLimit)
{
    Speaking s;
    s.start();
    SpeechWindDown::stopAndSettle(s.speech, 30ms);
    EXPECT_TRUE(s.speech.isSpeaking()) << "returned without a report";
}

TEST(SpeechWindDown, NothingSpeakingStillStopsTheEngine)
{
    Speaking s;
    SpeechWindDown::stopAndSettle(s.speech, 5s);
    EXPECT_EQ(s.speech.engine().stopCount, 1);
}

} // namespace
