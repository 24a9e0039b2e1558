#include "SessionTest.h"

#include "core/ReadingService.h"
#include "core/TranslationError.h"

#include "support/LogCapture.h"

#include <QLoggingCategory>

using namespace std::chrono_literals;
using quenza::GlossaryTerm;
using quenza::Language;
using quenza::PanelMode;
using quenza::TokenUsage;
using quenza::TranslationError;
using quenza::TranslationViewModel;
using quenza::test::chineseText;
using quenza::test::englishText;
using quenza::test::japaneseText;
using quenza::test::LocalHttpServer;
using quenza::test::pieceEvent;
using quenza::test::promptOf;
using quenza::test::SessionTest;
using quenza::test::streamReply;
using quenza::test::usageEvent;
using Phase = TranslationViewModel::Phase;
using Reply = LocalHttpServer::Reply;

namespace {

TEST_F(SessionTest, AStreamedTranslationGoesFromLoadingThroughStreamingToDone)
{
    QList<Phase::Kind> phases;
    QObject::connect(&session, &TranslationViewModel::phaseChanged, &session,
                     [&] { phases.append(session.phase().kind()); });
    server.enqueue(Reply(200)
                       .header("Content-Type", "text/event-stream")
                       .header("X-Translation-Id", "tid-7")
                       .piece(pieceEvent(QStringLiteral("The weather ")))
                       .pause(30ms)
                       .piece(pieceEvent(QStringLiteral("is fine.")))
                       .piece("data: [DONE]\n\n"));

    session.setSource(QStringLiteral("  ") + chineseText + QStringLiteral("\n"), false, std::nullopt);

    EXPECT_EQ(session.phase(), Phase::loading);
    EXPECT_EQ(session.sourceText(), QStringLiteral("  ") + chineseText + QStringLiteral("\n"));
    EXPECT_EQ(session.detectedSource(), Language::chinese);
    EXPECT_EQ(session.effectiveTarget(), Language::japanese);
    ASSERT_TRUE(waitForPhase(Phase::done));
    EXPECT_EQ(phases, (QList<Phase::Kind>{Phase::loading, Phase::streaming, Phase::done}));
    EXPECT_EQ(session.translatedText(), QStringLiteral("The weather is fine."));
    EXPECT_EQ(session.lastTid(), QStringLiteral("tid-7"));
    EXPECT_FALSE(session.fromHistory());
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(promptOf(server.requests()[0]), QStringLiteral("style= background= text=") + chineseText);
    // Recorded with the trimmed source.
    EXPECT_EQ(history.latestTranslation(chineseText, Language::japanese),
              QStringLiteral("The weather is fine."));
}

TEST_F(SessionTest, AFailedRequestShowsTheErrorMessage)
{
    server.enqueue(Reply(503).body("overloaded"));
    session.setSource(englishText, false, std::nullopt);
    ASSERT_TRUE(waitForPhase(Phase::error));
    EXPECT_EQ(session.phase(), Phase::failed(TranslationError::http(503).errorDescription()));
    EXPECT_FALSE(history.latestTranslation(englishText, Language::chinese));

    // An empty reply is the engine's empty-response error, and the retry button tries again.
    server.enqueue(Reply(200).header("Content-Type", "text/event-stream").piece("data: [DONE]\n\n"));
    session.translateNow();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return server.requests().size() == 2 && !session.isTranslating(); }, 5000));
    EXPECT_EQ(session.phase(), Phase::failed(TranslationError::emptyResponse().errorDescription()));
    EXPECT_EQ(session.translatedText(), QString());
}

TEST_F(SessionTest, ABlankSourceSendsNothingAndKeepsTheLanguages)
{
    translate(englishText, {QStringLiteral("天气很好")});
    session.setSource(QStringLiteral(" \n\t \n"), true, std::nullopt);
    EXPECT_EQ(session.phase(), Phase::idle);
    EXPECT_EQ(session.translatedText(), QString());
    EXPECT_EQ(session.detectedSource(), Language::english);
    EXPECT_EQ(session.effectiveTarget(), Language::chinese);
    QTest::qWait(50);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(SessionTest, TheJapaneseStyleIsSentOnlyForAJapaneseTarget)
{
    struct Case {
        const char* styleRaw;
        QString source;
        QString expectedStyle;
    };
    const Case cases[] = {
        {"business", chineseText, QStringLiteral("商务敬语、ビジネス文体")},
        {"polite", chineseText, QStringLiteral("礼貌、丁寧語")},
        {"normal", chineseText, QString()},
        {"casual", chineseText, QString()},
        {"business", japaneseText, QString()}, // target chinese
    };
    session.setHistoryLookup({}); // the same text is sent each time
    for (const Case& c : cases) {
        SCOPED_TRACE(c.styleRaw);
        settings.setJapaneseStyleRaw(QString::fromUtf8(c.styleRaw));
        const qsizetype before = server.requests().size();
        translate(c.source, {QStringLiteral("x")});
        ASSERT_EQ(server.requests().size(), before + 1);
        EXPECT_TRUE(
            promptOf(server.requests().last())
                .startsWith(QStringLiteral("style=") + c.expectedStyle + QStringLiteral(" background=")));
    }
}

TEST_F(SessionTest, AJapaneseSourceShowsItsReadingOnceTranslated)
{
    translate(japaneseText, {QStringLiteral("今天天气很好。")});
    EXPECT_EQ(session.detectedSource(), Language::japanese);
    EXPECT_EQ(session.effectiveTarget(), Language::chinese);
    EXPECT_EQ(session.annotations().reading(), quenza::ReadingService::hiragana(japaneseText));

    settings.setReadingStyleRaw(QStringLiteral("romaji"));
    translate(japaneseText + QStringLiteral("!"), {QStringLiteral("今天天气很好!")});
    EXPECT_EQ(session.annotations().reading(),
              quenza::ReadingService::romaji(japaneseText + QStringLiteral("!")));

    settings.setReadingStyleRaw(QStringLiteral("off"));
    translate(japaneseText + QStringLiteral("?"), {QStringLiteral("今天天气很好?")});
    EXPECT_EQ(session.annotations().reading(), QString());

    settings.setReadingStyleRaw(QStringLiteral("Romaji"));
    translate(japaneseText + QStringLiteral("。"), {QStringLiteral("今天天气很好。")});
    EXPECT_EQ(session.annotations().reading(),
              quenza::ReadingService::hiragana(japaneseText + QStringLiteral("。")))
        << "an unknown style reads as hiragana";
}

// History reuse

TEST_F(SessionTest, AStoredTranslationIsReusedWithoutARequest)
{
    history.record(chineseText, QStringLiteral("いい天気ですね。"), Language::chinese, Language::japanese);
    settings.setAutoCopyOnFinish(true);
    settings.setAutoSpeak(true);
    server.enqueue(streamReply({QStringLiteral("好天气。")})); // the back-translation

    session.setSource(chineseText, true, std::nullopt);

    EXPECT_EQ(session.phase(), Phase::done);
    EXPECT_TRUE(session.fromHistory());
    EXPECT_EQ(session.translatedText(), QStringLiteral("いい天気ですね。"));
    EXPECT_EQ(session.annotations().reading(),
              quenza::ReadingService::hiragana(QStringLiteral("いい天気ですね。")));
    EXPECT_EQ(clipboard.text(), QStringLiteral("いい天気ですね。"));
    EXPECT_EQ(clipboard.changes, 1u);
    ASSERT_EQ(speech.engine().spoken.size(), 1);
    EXPECT_EQ(speech.engine().spoken[0].text, QStringLiteral("いい天気ですね。"));
    EXPECT_EQ(server.requests().size(), 0);
    clock.advance(quenza::SessionAnnotations::backTranslationDelay);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return session.annotations().backTranslation() == QStringLiteral("好天气。"); }, 5000));
    // Not recorded again.
    EXPECT_EQ(history.totalCount(), 1);
}

TEST_F(SessionTest, TheHistoryIsNotConsultedWithBackgroundOrAnApplicableGlossaryPair)
{
    history.record(chineseText, QStringLiteral("stored"), Language::chinese, Language::japanese);
    int lookups = 0;
    session.setHistoryLookup([&](const QString& source, Language target) {
        ++lookups;
        return history.latestTranslation(source, target);
    });

    // Background text in a compose session.
    session.prepareManualInput(false, std::nullopt);
    session.setSourceText(chineseText);
    session.setContextText(QStringLiteral("  上一条消息  "));
    server.enqueue(streamReply({QStringLiteral("fresh")}));
    session.translateNow();
    ASSERT_TRUE(waitForPhase(Phase::done));
    EXPECT_EQ(session.translatedText(), QStringLiteral("fresh"));
    EXPECT_TRUE(promptOf(server.requests().last()).contains(QStringLiteral("background=上一条消息 text=")));

    // A glossary pair that applies to the text.
    session.setGlossaryProvider([] {
        return QList<GlossaryTerm>{GlossaryTerm::make(QStringLiteral("公园"), QStringLiteral("公園"))};
    });
    server.enqueue(streamReply({QStringLiteral("with term")}));
    session.setSource(chineseText, false, std::nullopt);
    ASSERT_TRUE(waitForPhase(Phase::done));
    EXPECT_EQ(session.translatedText(), QStringLiteral("with term"));
    EXPECT_EQ(lookups, 0);

    // A pair that does not apply leaves reuse on.
    session.setGlossaryProvider([] {
        return QList<GlossaryTerm>{GlossaryTerm::make(QStringLiteral("火车"), QStringLiteral("電車"))};
    });
    session.setSource(chineseText, false, std::nullopt);
    EXPECT_EQ(lookups, 1);
    EXPECT_TRUE(session.fromHistory());
}

TEST_F(SessionTest, AnEmptyStoredTranslationIsNotUsed)
{
    session.setHistoryLookup([](const QString&, Language) { return std::optional<QString>(QString()); });
    server.enqueue(streamReply({QStringLiteral("asked")}));
    session.setSource(englishText, false, std::nullopt);
    EXPECT_EQ(session.phase(), Phase::loading);
    ASSERT_TRUE(waitForPhase(Phase::done));
    EXPECT_EQ(session.translatedText(), QStringLiteral("asked"));
    EXPECT_FALSE(session.fromHistory());
}

// Cancellation

TEST_F(SessionTest, ANewTranslationNeverShowsAPieceOfTheOldStream)
{
    QStringList shown;
    QObject::connect(&session, &TranslationViewModel::translatedTextChanged, &session,
                     [&] { shown.append(session.translatedText()); });
    LocalHttpServer::Reply slow(200);
    slow.header("Content-Type", "text/event-stream").piece(pieceEvent(QStringLiteral("OLD-1 ")));
    for (int i = 2; i <= 6; ++i)
        slow.pause(40ms).piece(pieceEvent(QStringLiteral("OLD-%1 ").arg(i)));
    server.enqueue(slow.piece("data: [DONE]\n\n"));
    server.enqueue(streamReply({QStringLiteral("NEW")}));

    session.setSource(englishText, false, std::nullopt);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return session.translatedText().startsWith(QStringLiteral("OLD-1")); }, 5000));
    session.setSource(chineseText, false, std::nullopt);
    ASSERT_TRUE(waitForPhase(Phase::done));
    QTest::qWait(300); // longer than what the old stream had left to send

    EXPECT_EQ(session.translatedText(), QStringLiteral("NEW"));
    const qsizetype firstNew = shown.indexOf(QString());
    ASSERT_GE(firstNew, 0);
    for (qsizetype i = firstNew; i < shown.size(); ++i)
        EXPECT_FALSE(shown[i].contains(QStringLiteral("OLD"))) << shown[i].toStdString();
    EXPECT_EQ(session.phase(), Phase::done);
    EXPECT_FALSE(history.latestTranslation(englishText, Language::chinese));
}

TEST_F(SessionTest, ACancelledRequestChangesNothingAfterANewComposeSession)
{
    server.enqueue(Reply(200)
                       .header("Content-Type", "text/event-stream")
                       .header("X-Translation-Id", "old-tid")
                       .piece(pieceEvent(QStringLiteral("a")))
                       .pause(60ms)
                       .piece(pieceEvent(QStringLiteral("b")) + usageEvent(5, 5))
                       .piece("data: [DONE]\n\n"));
    session.setSource(englishText, false, std::nullopt);
    ASSERT_TRUE(waitForPhase(Phase::streaming));
    session.prepareManualInput(true, std::nullopt);
    QTest::qWait(200);
    EXPECT_EQ(session.phase(), Phase::idle);
    EXPECT_EQ(session.translatedText(), QString());
    EXPECT_EQ(session.lastTid(), std::nullopt);
    EXPECT_EQ(session.lastTokens(), std::nullopt);
    EXPECT_EQ(session.mode(), PanelMode::compose);
    EXPECT_EQ(session.effectiveTarget(), Language::japanese);
    EXPECT_EQ(session.detectedSource(), Language::Auto);
}

TEST_F(SessionTest, TasksOfADestroyedSessionEndWithoutEffect)
{
    // Sessions on the same collaborators, each destroyed while its tasks are in flight.
    const auto makeSession = [this] {
        return std::make_unique<TranslationViewModel>(engine, settings, speech, speechInput, clipboard,
                                                      clock);
    };
    // A stream whose second piece, usage and end come after a pause.
    const auto pausedStream = [](const QString& first, const QString& second) {
        Reply reply(200);
        reply.header("Content-Type", "text/event-stream").header("X-Translation-Id", "late-tid");
        reply.piece(pieceEvent(first)).pause(50ms).piece(pieceEvent(second) + usageEvent(1, 1));
        return reply.piece("data: [DONE]\n\n");
    };
    int recorded = 0;
    const auto countRecords = [&](const QString&, const QString&, Language, Language) { ++recorded; };

    // While the translation streams.
    auto streaming = makeSession();
    streaming->setHistoryRecorder(countRecords);
    server.enqueue(pausedStream(QStringLiteral("いい"), QStringLiteral("天気。")));
    streaming->setSource(chineseText, true, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return streaming->phase().kind() == Phase::streaming; }, 5000));
    streaming.reset();
    QTest::qWait(150); // past the rest of the stream
    EXPECT_EQ(recorded, 0);

    // While a back-translation streams, phrasings are on their way, the copy reset and the
    // live-translation delay wait, and a report is out.
    auto busy = makeSession();
    busy->setHistoryRecorder(countRecords);
    std::function<void(bool)> feedbackDone;
    busy->feedback().setFeedbackHandler([&](const quenza::FeedbackReport&, std::function<void(bool)> done) {
        feedbackDone = std::move(done);
    });
    server.enqueue(streamReply({QStringLiteral("いい天気。")}));
    busy->setSource(chineseText, true, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return busy->phase().kind() == Phase::done; }, 5000));
    server.enqueue(Reply(200)
                       .header("Content-Type", "application/json")
                       .pause(50ms)
                       .piece(R"({"choices":[{"message":{"content":"遅い"}}]})"));
    busy->phrasings().loadVariants();
    ASSERT_TRUE(server.waitForRequests(3));
    server.enqueue(pausedStream(QStringLiteral("好"), QStringLiteral("天气。")));
    clock.advance(quenza::SessionAnnotations::backTranslationDelay);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return busy->annotations().backTranslation() == QStringLiteral("好"); }, 5000));
    busy->output().copyResult();
    settings.setLiveTranslate(true);
    busy->setSourceText(chineseText + QStringLiteral("!"));
    busy->sourceEdited();
    busy->feedback().submitFeedback(QStringLiteral("tone"), QString());
    ASSERT_TRUE(feedbackDone);

    busy.reset();
    EXPECT_EQ(clock.pendingCount(), 0);
    clock.advance(2s);
    feedbackDone(true);
    QTest::qWait(150); // past the rest of both replies
    EXPECT_EQ(server.requests().size(), 4);
    EXPECT_EQ(recorded, 1);
}

// Live translation and edits

TEST_F(SessionTest, FiveEditsWithinASecondSendOneRequestOneSecondAfterTheLast)
{
    settings.setLiveTranslate(true);
    session.prepareManualInput(false, std::nullopt);
    const QString typed = QStringLiteral("Hello");
    for (qsizetype i = 1; i <= typed.size(); ++i) {
        session.setSourceText(typed.left(i) + QStringLiteral(", how are you today?"));
        session.sourceEdited();
        clock.advance(200ms);
    }
    server.enqueue(streamReply({QStringLiteral("你好")}));
    clock.advance(799ms); // 999 ms after the last edit
    QTest::qWait(20);
    EXPECT_EQ(server.requests().size(), 0);
    clock.advance(1ms);
    ASSERT_TRUE(waitForPhase(Phase::done));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(promptOf(server.requests()[0]).endsWith(QStringLiteral("text=Hello, how are you today?")));
}

TEST_F(SessionTest, ANewSessionCancelsThePendingLiveTranslationDelay)
{
    settings.setLiveTranslate(true);
    struct Case {
        const char* name;
        std::function<void(TranslationViewModel&)> start;
        bool sends;
    };
    const Case cases[] = {
        {"setSource", [](TranslationViewModel& s) { s.setSource(chineseText, false, std::nullopt); }, true},
        {"prepareManualInput", [](TranslationViewModel& s) { s.prepareManualInput(false, std::nullopt); },
         false},
        {"prepareReply", [](TranslationViewModel& s) { s.prepareReply(englishText, Language::english); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.prepareManualInput(false, std::nullopt);
        session.setSourceText(QStringLiteral("typed before the new session"));
        session.sourceEdited();
        ASSERT_EQ(clock.pendingCount(), 1);
        const qsizetype before = server.requests().size();
        if (c.sends)
            server.enqueue(streamReply({QStringLiteral("新しい")}));

        c.start(session);
        EXPECT_EQ(clock.pendingCount(), 0);
        clock.advance(TranslationViewModel::liveTranslationDelay);
        if (c.sends) {
            ASSERT_TRUE(waitForPhase(Phase::done));
            EXPECT_TRUE(promptOf(server.requests().last()).endsWith(chineseText));
        } else {
            QTest::qWait(30);
            EXPECT_EQ(session.phase(), Phase::idle);
        }
        EXPECT_EQ(server.requests().size(), before + (c.sends ? 1 : 0));
    }
}

TEST_F(SessionTest, TheEditNotificationOfTheSessionsOwnTextIsIgnoredOnce)
{
    translate(englishText, {QStringLiteral("天气很好")});
    session.sourceEdited();
    EXPECT_EQ(session.translatedText(), QStringLiteral("天气很好"));
    EXPECT_EQ(session.phase(), Phase::done);

    // The next notification acts: live translation off clears the result but not fromHistory.
    history.record(englishText, QStringLiteral("stored"), Language::english, Language::chinese);
    session.setSource(englishText, false, std::nullopt);
    ASSERT_TRUE(session.fromHistory());
    session.sourceEdited(); // ignored, own text
    session.setSourceText(QStringLiteral("今日は良い天気ですね。"));
    session.sourceEdited();
    EXPECT_EQ(session.translatedText(), QString());
    EXPECT_EQ(session.phase(), Phase::idle);
    EXPECT_TRUE(session.fromHistory());
    EXPECT_EQ(session.lastTid(), std::nullopt);
    // The language menu follows what is typed.
    EXPECT_EQ(session.detectedSource(), Language::japanese);
    EXPECT_EQ(session.effectiveTarget(), Language::chinese);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(SessionTest, SelectTargetTranslatesOnlyWhenThereIsSomethingToRedo)
{
    // An empty source changes only the target.
    session.prepareManualInput(false, std::nullopt);
    session.selectTarget(Language::english);
    EXPECT_EQ(session.effectiveTarget(), Language::english);
    EXPECT_EQ(session.detectedSource(), Language::Auto);

    // A source with no translation, live translation off: re-detects, sends nothing.
    session.setSourceText(japaneseText);
    session.selectTarget(Language::korean);
    EXPECT_EQ(session.detectedSource(), Language::japanese);
    EXPECT_EQ(session.effectiveTarget(), Language::korean);
    EXPECT_EQ(session.phase(), Phase::idle);
    QTest::qWait(20);
    EXPECT_EQ(server.requests().size(), 0);

    // With a translation it translates again, and the choice holds for later translations.
    server.enqueue(streamReply({QStringLiteral("오늘")}));
    session.translateNow();
    ASSERT_TRUE(waitForPhase(Phase::done));
    server.enqueue(streamReply({QStringLiteral("Today")}));
    session.selectTarget(Language::english);
    EXPECT_EQ(session.phase(), Phase::loading);
    ASSERT_TRUE(waitForPhase(Phase::done));
    EXPECT_EQ(session.translatedText(), QStringLiteral("Today"));
    server.enqueue(streamReply({QStringLiteral("Today again")}));
    session.setSourceText(japaneseText + QStringLiteral("!"));
    session.translateNow();
    EXPECT_EQ(session.effectiveTarget(), Language::english);
    ASSERT_TRUE(waitForPhase(Phase::done));

    // A new selection session chooses automatically again.
    translate(japaneseText, {QStringLiteral("今天")});
    EXPECT_EQ(session.effectiveTarget(), Language::chinese);
}

TEST_F(SessionTest, AReplySessionTranslatesIntoTheOtherPartysLanguageWithTheirMessageAsBackground)
{
    session.prepareReply(QStringLiteral("\n  How are you?  \n"), Language::english);
    EXPECT_EQ(session.sourceText(), QString());
    EXPECT_EQ(session.contextText(), QStringLiteral("How are you?"));
    EXPECT_EQ(session.mode(), PanelMode::reply);
    EXPECT_FALSE(session.hasInsertTarget());
    EXPECT_EQ(session.effectiveTarget(), Language::english);
    EXPECT_EQ(session.phase(), Phase::idle);

    session.setSourceText(QStringLiteral("我很好，谢谢你的关心。"));
    server.enqueue(streamReply({QStringLiteral("I am fine, thanks.")}));
    session.translateNow();
    ASSERT_TRUE(waitForPhase(Phase::done));
    EXPECT_EQ(session.effectiveTarget(), Language::english);
    EXPECT_EQ(promptOf(server.requests().last()),
              QStringLiteral("style= background=How are you? text=我很好，谢谢你的关心。"));
}

TEST_F(SessionTest, AReplyTakesTheMessageJustTranslatedAsItsBackground)
{
    session.setSourceText(QStringLiteral("  See you tomorrow.  "));
    session.prepareReply(session.sourceText(), Language::english);
    EXPECT_EQ(session.sourceText(), QString());
    EXPECT_EQ(session.contextText(), QStringLiteral("See you tomorrow."));
}

// Back-translation

TEST_F(SessionTest, AJapaneseTranslationToBeInsertedGetsAChineseBackTranslationAfterAPause)
{
    translate(chineseText, {QStringLiteral("今日は"), QStringLiteral("いい天気です。")}, true);
    EXPECT_EQ(session.translatedText(), QStringLiteral("今日はいい天気です。"));
    server.enqueue(Reply(200)
                       .header("Content-Type", "text/event-stream")
                       .piece(pieceEvent(QStringLiteral("今天")))
                       .pause(20ms)
                       .piece(pieceEvent(QStringLiteral("天气很好。")))
                       .piece("data: [DONE]\n\n"));
    clock.advance(quenza::SessionAnnotations::backTranslationDelay - 1ms);
    QTest::qWait(20);
    EXPECT_EQ(server.requests().size(), 1);
    clock.advance(1ms);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return session.annotations().backTranslation() == QStringLiteral("今天天气很好。"); }, 5000));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(promptOf(server.requests()[1]), QStringLiteral("style= background= text=今日はいい天気です。"));
    EXPECT_EQ(session.phase(), Phase::done);
}

TEST_F(SessionTest, ABackTranslationThatGainsKanaIsClearedAndAbandoned)
{
    translate(chineseText, {QStringLiteral("いい天気です。")}, true);
    server.enqueue(Reply(200)
                       .header("Content-Type", "text/event-stream")
                       .piece(pieceEvent(QStringLiteral("天气")))
                       .pause(30ms)
                       .piece(pieceEvent(QStringLiteral("ですね")))
                       .pause(30ms)
                       .piece(pieceEvent(QStringLiteral("很好")))
                       .piece("data: [DONE]\n\n"));
    QStringList shown;
    QObject::connect(&session.annotations(), &quenza::SessionAnnotations::backTranslationChanged, &session,
                     [&] { shown.append(session.annotations().backTranslation()); });
    clock.advance(quenza::SessionAnnotations::backTranslationDelay);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() == 2; }, 5000));
    QTest::qWait(150);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("天气"), QString()}));
}

TEST_F(SessionTest, ABackTranslationIsFetchedOnlyForAJapaneseTargetWithAnInsertTargetAndThePreference)
{
    struct Case {
        const char* name;
        QString source;
        bool hasInsertTarget;
        bool preference;
    };
    const Case cases[] = {
        {"no insert target", chineseText, false, true},
        {"preference off", chineseText, true, false},
        {"chinese target", japaneseText, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.setShowBackTranslation(c.preference);
        translate(c.source, {QStringLiteral("いい天気です。")}, c.hasInsertTarget);
        const qsizetype requests = server.requests().size();
        EXPECT_EQ(clock.pendingCount(), 0);
        clock.advance(1s);
        QTest::qWait(20);
        EXPECT_EQ(server.requests().size(), requests);
        EXPECT_EQ(session.annotations().backTranslation(), QString());
    }
}

TEST_F(SessionTest, BackTranslationFailuresNeverShowAndANewTranslationCancelsTheWait)
{
    translate(chineseText, {QStringLiteral("いい天気です。")}, true);
    server.enqueue(Reply(500));
    clock.advance(quenza::SessionAnnotations::backTranslationDelay);
    ASSERT_TRUE(server.waitForRequests(2));
    QTest::qWait(50);
    EXPECT_EQ(session.annotations().backTranslation(), QString());
    EXPECT_EQ(session.phase(), Phase::done);

    // A new translation during the wait: the old back-translation is never sent.
    translate(chineseText + QStringLiteral("!"), {QStringLiteral("晴れ。")}, true);
    server.enqueue(streamReply({QStringLiteral("晴天。")}));
    translate(englishText, {QStringLiteral("天气很好")}, true);
    clock.advance(1s);
    QTest::qWait(50);
    EXPECT_EQ(server.requests().size(), 4);
}

// Usage

TEST_F(SessionTest, LastTokensSumsTheTranslationAndItsBackTranslation)
{
    QList<TokenUsage> recorded;
    session.setUsageRecorder([&](const TokenUsage& usage) { recorded.append(usage); });
    server.enqueue(Reply(200)
                       .header("Content-Type", "text/event-stream")
                       .piece(pieceEvent(QStringLiteral("いい天気。")))
                       .piece(usageEvent(10, 5))
                       .piece("data: [DONE]\n\n"));
    session.setSource(chineseText, true, std::nullopt);
    EXPECT_EQ(session.lastTokens(), std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.lastTokens() == 15; }, 5000));

    server.enqueue(Reply(200)
                       .header("Content-Type", "text/event-stream")
                       .piece(pieceEvent(QStringLiteral("好天气。")))
                       .piece(usageEvent(3, 2))
                       .piece("data: [DONE]\n\n"));
    clock.advance(quenza::SessionAnnotations::backTranslationDelay);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.lastTokens() == 20; }, 5000));
    EXPECT_EQ(recorded, (QList<TokenUsage>{{10, 5}, {3, 2}}));

    // A new translation starts from none again.
    server.enqueue(streamReply({QStringLiteral("x")}));
    session.setSource(englishText, false, std::nullopt);
    EXPECT_EQ(session.lastTokens(), std::nullopt);
    ASSERT_TRUE(waitForPhase(Phase::done));
    EXPECT_EQ(session.lastTokens(), std::nullopt);
}

// Phrasings

TEST_F(SessionTest, PhrasingsAreOfferedForAJapaneseTranslationOnly)
{
    translate(japaneseText, {QStringLiteral("今天天气很好。")});
    EXPECT_FALSE(session.phrasings().canShowVariants());
    session.phrasings().loadVariants();
    EXPECT_FALSE(session.phrasings().loadingVariants());

    translate(chineseText, {QStringLiteral("いい天気です。")});
    ASSERT_TRUE(session.phrasings().canShowVariants());
    const QJsonObject message{{QStringLiteral("role"), QStringLiteral("assistant")},
                              {QStringLiteral("content"),
                               QStringLiteral("1. 良い天気です。\n2) 晴れです。\n3： 快晴です。\n4. 余分")}};
    const QJsonObject reply{
        {QStringLiteral("choices"), QJsonArray{QJsonObject{{QStringLiteral("message"), message}}}}};
    server.enqueue(Reply(200).header("Content-Type", "application/json").body(QJsonDocument(reply).toJson()));
    session.phrasings().loadVariants();
    EXPECT_TRUE(session.phrasings().loadingVariants());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !session.phrasings().loadingVariants(); }, 5000));
    EXPECT_EQ(session.phrasings().variants(),
              (QStringList{QStringLiteral("良い天気です。"), QStringLiteral("晴れです。"),
                           QStringLiteral("快晴です。")}));
    const QJsonObject body = QJsonDocument::fromJson(server.requests().last().body).object();
    EXPECT_EQ(body.value(QStringLiteral("stream")), QJsonValue(false));

    // Choosing one replaces the translation without touching the phase or the history.
    session.phrasings().useVariant(QStringLiteral("晴れです。"));
    EXPECT_EQ(session.translatedText(), QStringLiteral("晴れです。"));
    EXPECT_EQ(session.phrasings().variants(), QStringList());
    EXPECT_EQ(session.annotations().reading(),
              quenza::ReadingService::hiragana(QStringLiteral("晴れです。")));
    EXPECT_EQ(session.phase(), Phase::done);
    EXPECT_EQ(history.latestTranslation(chineseText, Language::japanese), QStringLiteral("いい天気です。"));

    // A failure ends with an empty list.
    server.enqueue(Reply(500));
    session.phrasings().loadVariants();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !session.phrasings().loadingVariants(); }, 5000));
    EXPECT_EQ(session.phrasings().variants(), QStringList());
}

TEST_F(SessionTest, ANewTranslationDropsARunningPhrasingRequest)
{
    translate(chineseText, {QStringLiteral("いい天気です。")});
    const QJsonObject message{{QStringLiteral("content"), QStringLiteral("遅すぎた")}};
    const QJsonObject reply{
        {QStringLiteral("choices"), QJsonArray{QJsonObject{{QStringLiteral("message"), message}}}}};
    server.enqueue(Reply(200)
                       .header("Content-Type", "application/json")
                       .pause(100ms)
                       .piece(QJsonDocument(reply).toJson()));
    session.phrasings().loadVariants();
    ASSERT_TRUE(server.waitForRequests(2));
    translate(chineseText + QStringLiteral("!"), {QStringLiteral("晴れ。")});
    EXPECT_FALSE(session.phrasings().loadingVariants());
    QTest::qWait(200); // past the time the phrasings would have come
    EXPECT_EQ(session.phrasings().variants(), QStringList());
    EXPECT_FALSE(session.phrasings().loadingVariants());
}

TEST_F(SessionTest, EachRequestLogsItsProgress)
{
    QLoggingCategory::setFilterRules(QStringLiteral("com.quenza.app.translate.debug=true"));
    quenza::LogCapture log;
    settings.setJapaneseStyleRaw(QStringLiteral("polite"));
    session.setGlossaryProvider([] {
        return QList<GlossaryTerm>{GlossaryTerm::make(QStringLiteral("公园"), QStringLiteral("公園"))};
    });
    translate(chineseText, {QStringLiteral("公園へ"), QStringLiteral("行こう。")});
    history.record(englishText, QStringLiteral("天气很好"), Language::english, Language::chinese);
    session.setSource(englishText, false, std::nullopt);
    server.enqueue(Reply(429));
    session.setSource(japaneseText, false, std::nullopt); // holds 公園, the pair's Japanese side
    ASSERT_TRUE(waitForPhase(Phase::error));
    QLoggingCategory::setFilterRules(QString());

    const QString error = TranslationError::http(429).errorDescription();
    EXPECT_EQ(log.texts(),
              (QStringList{
                  QStringLiteral("开始: chinese→japanese, 源字符=18, 术语=1 风格=礼貌、丁寧語 背景=无"),
                  QStringLiteral("首字节到达"),
                  QStringLiteral("完成: 译文字符=7"),
                  QStringLiteral("命中历史复用: english→chinese"),
                  QStringLiteral("开始: japanese→chinese, 源字符=27, 术语=1 风格=无 背景=无"),
                  QStringLiteral("错误: ") + error,
              }));
    EXPECT_EQ(log.lines().last().level, QtCriticalMsg);
}

} // namespace
