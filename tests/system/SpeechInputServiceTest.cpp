#include "support/FakeSpeechInput.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <gtest/gtest.h>

using namespace quenza;

namespace {

// Records every callback as one line, in order.
class DictationTest : public testing::Test {
protected:
    DictationTest()
    {
        input.setOnPartial([this](const QString& t) { events.append(QStringLiteral("partial:") + t); });
        input.setOnFinal([this](const QString& t) { events.append(QStringLiteral("final:") + t); });
        input.setOnError([this](const QString& t) { events.append(QStringLiteral("error:") + t); });
        input.setOnStateChange(
            [this](bool on) { events.append(on ? QStringLiteral("on") : QStringLiteral("off")); });
        input.setLocaleProvider([this] { return locale; });
    }

    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    void startSession()
    {
        input.start();
        settle();
        ASSERT_TRUE(input.microphone().isRunning());
    }

    FakeSpeechRecognizer& recognizer() { return input.recognizer(QStringLiteral("en-US")); }

    FakeSpeechInput input;
    QLocale locale{QStringLiteral("en-US")};
    QStringList events;
};

TEST_F(DictationTest, StreamsTheMicrophoneInto1024FrameBuffersAndReportsTranscripts)
{
    startSession();
    EXPECT_EQ(input.permissions().asked,
              (QStringList{QStringLiteral("speech"), QStringLiteral("microphone")}));
    EXPECT_EQ(input.microphone().tapFrames, 1024);
    ASSERT_TRUE(recognizer().request);
    EXPECT_TRUE(recognizer().request->shouldReportPartialResults);

    input.microphone().feed(AudioBuffer(1024, 7));
    AudioBuffer received;
    ASSERT_TRUE(recognizer().request->waitForBuffer(received));
    EXPECT_EQ(received, AudioBuffer(1024, 7));

    recognizer().reportPartial(QStringLiteral("go"));
    recognizer().reportPartial(QString());
    recognizer().report({std::nullopt, false, std::nullopt});
    recognizer().reportPartial(QStringLiteral("go forward"));
    settle();
    EXPECT_TRUE(input.isListening());
    recognizer().reportFinal(QStringLiteral("go forward ten meters"));
    settle();
    EXPECT_EQ(events, (QStringList{QStringLiteral("on"), QStringLiteral("partial:go"),
                                   QStringLiteral("partial:go forward"),
                                   QStringLiteral("final:go forward ten meters"), QStringLiteral("off")}));
    EXPECT_FALSE(input.microphone().isRunning());
    EXPECT_FALSE(input.microphone().hasTap());
}

TEST_F(DictationTest, StartTwiceAsksOnceAndBeginsOneSession)
{
    input.start();
    input.start();
    settle();
    input.start();
    settle();
    EXPECT_EQ(input.permissions().asked.size(), 2);
    EXPECT_EQ(recognizer().taskCount, 1);
    EXPECT_EQ(events, QStringList{QStringLiteral("on")});
}

TEST_F(DictationTest, FailuresBeforeTheSessionEndInIdleWithOneError)
{
    struct Case {
        const char* what;
        std::function<void(FakeSpeechInput&, QLocale&)> arrange;
        QString message;
    };
    const Case cases[] = {
        {"speech permission refused",
         [](FakeSpeechInput& in, QLocale&) { in.permissions().speechGranted = false; },
         QStringLiteral("需要麦克风和语音识别权限")},
        {"microphone refused",
         [](FakeSpeechInput& in, QLocale&) { in.permissions().microphoneGranted = false; },
         QStringLiteral("需要麦克风和语音识别权限")},
        {"locale without a recognizer",
         [](FakeSpeechInput&, QLocale& l) { l = QLocale(QStringLiteral("ja-JP")); },
         QStringLiteral("当前语言的语音识别暂不可用")},
        {"recognizer not available",
         [](FakeSpeechInput& in, QLocale&) { in.recognizer(QStringLiteral("en-US")).available = false; },
         QStringLiteral("当前语言的语音识别暂不可用")},
        {"microphone fails to start",
         [](FakeSpeechInput& in, QLocale&) { in.microphone().startError = QStringLiteral("no device"); },
         QStringLiteral("no device")},
    };
    for (const Case& c : cases) {
        FakeSpeechInput fresh;
        QLocale chosen(QStringLiteral("en-US"));
        QStringList seen;
        fresh.setLocaleProvider([&chosen] { return chosen; });
        fresh.setOnError([&seen](const QString& t) { seen.append(QStringLiteral("error:") + t); });
        fresh.setOnStateChange(
            [&seen](bool on) { seen.append(on ? QStringLiteral("on") : QStringLiteral("off")); });
        c.arrange(fresh, chosen);
        fresh.start();
        settle();
        EXPECT_EQ(seen, (QStringList{QStringLiteral("on"), QStringLiteral("error:") + c.message,
                                     QStringLiteral("off")}))
            << c.what;
        EXPECT_FALSE(fresh.isListening()) << c.what;
        EXPECT_FALSE(fresh.microphone().isRunning()) << c.what;
        EXPECT_EQ(fresh.permissions().asked.size(), 2) << c.what << ": both questions are always asked";
    }
}

TEST_F(DictationTest, UnsupportedLocaleThenANewSession)
{
    locale = QLocale(QStringLiteral("fr-FR"));
    input.start();
    settle();
    locale = QLocale(QStringLiteral("en-US"));
    input.start();
    settle();
    EXPECT_EQ(events, (QStringList{QStringLiteral("on"), QStringLiteral("error:当前语言的语音识别暂不可用"),
                                   QStringLiteral("off"), QStringLiteral("on")}));
    EXPECT_EQ(input.recognizers().askedLocales,
              (QStringList{QStringLiteral("fr-FR"), QStringLiteral("en-US")}));
    EXPECT_TRUE(input.microphone().isRunning());
}

TEST_F(DictationTest, TheDefaultLocaleIsSimplifiedChinese)
{
    FakeSpeechInput fresh;
    fresh.start();
    settle();
    EXPECT_EQ(fresh.recognizers().askedLocales, QStringList{QStringLiteral("zh-CN")});
}

TEST_F(DictationTest, AfterStopTheFinalTranscriptStillArrivesWithoutAnotherStateChange)
{
    startSession();
    recognizer().reportPartial(QStringLiteral("go forward"));
    settle();
    input.stop();
    EXPECT_TRUE(recognizer().request->hasEnded());
    EXPECT_FALSE(input.microphone().isRunning());
    EXPECT_FALSE(input.microphone().hasTap());
    recognizer().reportFinal(QStringLiteral("go forward ten meters"));
    settle();
    EXPECT_EQ(events, (QStringList{QStringLiteral("on"), QStringLiteral("partial:go forward"),
                                   QStringLiteral("off"), QStringLiteral("final:go forward ten meters")}));
}

TEST_F(DictationTest, StopWhileIdleCallsNothing)
{
    input.stop();
    settle();
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(input.microphone().stopCount, 0);
}

TEST_F(DictationTest, StopBeforeThePermissionAnswerKeepsTheMicrophoneOff)
{
    input.start();
    input.stop();
    settle();
    EXPECT_EQ(events, (QStringList{QStringLiteral("on"), QStringLiteral("off")}));
    EXPECT_EQ(input.microphone().startCount, 0);
}

// A pending answer belongs to its own start(): once stopped and started again, only the
// newest answer may begin a session, or the first one's audio never ends.
TEST_F(DictationTest, StartStopStartBeforeTheAnswersBeginsOneSession)
{
    input.start();
    input.stop();
    input.start();
    settle();
    EXPECT_EQ(recognizer().taskCount, 1);
    EXPECT_EQ(events, (QStringList{QStringLiteral("on"), QStringLiteral("off"), QStringLiteral("on")}));
    EXPECT_TRUE(input.microphone().isRunning());
    EXPECT_EQ(input.microphone().startCount, 1);
}

TEST_F(DictationTest, ARecognitionErrorIsLoggedReportedOnceAndEndsTheSession)
{
    QLoggingCategory::setFilterRules(QStringLiteral("com.quenza.app.translate.critical=true"));
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& m) {
            if (QByteArray(context.category).endsWith(".translate"))
                logged.append(m);
        });
    startSession();
    for (const char* partial : {"go", "go forward", "go forward ten"})
        recognizer().reportPartial(QString::fromUtf8(partial));
    recognizer().reportError(QStringLiteral("decoder failed"));
    settle();
    qInstallMessageHandler(previous);

    EXPECT_EQ(events.mid(4), (QStringList{QStringLiteral("error:decoder failed"), QStringLiteral("off")}));
    EXPECT_EQ(logged, QStringList{QStringLiteral("语音识别错误: decoder failed")});
    EXPECT_FALSE(input.microphone().isRunning());
}

TEST_F(DictationTest, AnOldSessionsFinalEndsTheRunningOneAndLetsItsRecognitionFinish)
{
    startSession();
    auto first = recognizer().request;
    input.stop();
    input.start();
    settle();
    auto second = recognizer().request;
    ASSERT_NE(first, second);
    recognizer().report({QStringLiteral("old words"), true, std::nullopt});
    settle();
    EXPECT_EQ(events.last(), QStringLiteral("off"));
    EXPECT_TRUE(second->hasEnded()) << "a dropped request must not leave its recognizer waiting";
}

TEST_F(DictationTest, ResultsAfterTheServiceIsGoneAreDropped)
{
    auto fresh = std::make_unique<FakeSpeechInput>();
    bool called = false;
    fresh->setOnPartial([&called](const QString&) { called = true; });
    fresh->start();
    settle();
    auto recognizerOfFresh = fresh->recognizers().recognizers.value(QStringLiteral("zh-CN"));
    auto request = recognizerOfFresh->request;
    recognizerOfFresh->reportPartial(QStringLiteral("late"));
    fresh.reset();
    settle();
    recognizerOfFresh->reportPartial(QStringLiteral("later"));
    settle();
    EXPECT_FALSE(called);
    EXPECT_TRUE(request->hasEnded());
}

} // namespace
