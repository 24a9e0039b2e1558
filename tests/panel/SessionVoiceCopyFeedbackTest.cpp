#include "SessionTest.h"

#include "system/FocusDiag.h"

using namespace std::chrono_literals;
using quenza::FeedbackReport;
using quenza::FocusDiag;
using quenza::Language;
using quenza::PanelMode;
using quenza::PrimaryAction;
using quenza::TranslationViewModel;
using quenza::test::chineseText;
using quenza::test::englishText;
using quenza::test::japaneseText;
using quenza::test::promptOf;
using quenza::test::SessionTest;
using quenza::test::streamReply;
using FeedbackPhase = quenza::SessionFeedback::FeedbackPhase;
using Phase = TranslationViewModel::Phase;
using SpeechTarget = quenza::SessionVoice::SpeechTarget;

namespace {

// Translations come from the history hook here, so no request is needed to reach a state.
class SessionStateTest : public SessionTest {
protected:
    SessionStateTest()
    {
        session.setHistoryLookup([this](const QString&, Language) { return stored; });
    }

    std::optional<QString> stored = QStringLiteral("stored translation");
};

TEST_F(SessionStateTest, PrimaryActionAndShowReplyFollowModeInsertTargetAndTranslation)
{
    struct Case {
        PanelMode mode;
        bool hasInsertTarget;
        bool translated;
        PrimaryAction action;
        bool showReply;
    };
    const Case cases[] = {
        {PanelMode::selection, true, false, PrimaryAction::none, false},
        {PanelMode::compose, false, false, PrimaryAction::none, false},
        {PanelMode::selection, true, true, PrimaryAction::replace, false},
        {PanelMode::selection, false, true, PrimaryAction::none, true},
        {PanelMode::compose, true, true, PrimaryAction::insert, false},
        {PanelMode::compose, false, true, PrimaryAction::copy, false},
        {PanelMode::reply, false, true, PrimaryAction::copy, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << ' ' << c.hasInsertTarget << ' ' << c.translated);
        stored = c.translated ? std::optional<QString>(QStringLiteral("天气很好")) : std::nullopt;
        if (!c.translated)
            server.enqueue(quenza::test::LocalHttpServer::Reply::silent());
        switch (c.mode) {
        case PanelMode::selection:
            session.setSource(englishText, c.hasInsertTarget, std::nullopt);
            break;
        case PanelMode::compose:
            session.prepareManualInput(c.hasInsertTarget, std::nullopt);
            session.setSourceText(englishText);
            session.translateNow();
            break;
        case PanelMode::reply:
            session.prepareReply(QString(), Language::english); // no background, so the history answers
            session.setSourceText(englishText);
            session.translateNow();
            break;
        }
        EXPECT_EQ(session.mode(), c.mode);
        EXPECT_TRUE(session.sourceIsForeign());
        EXPECT_EQ(session.output().primaryAction(), c.action);
        EXPECT_EQ(session.showReply(), c.showReply);
    }
}

TEST_F(SessionStateTest, ASourceInMyLanguageOffersNoReply)
{
    session.setSource(chineseText, false, std::nullopt);
    EXPECT_EQ(session.translatedText(), QStringLiteral("stored translation"));
    EXPECT_FALSE(session.sourceIsForeign());
    EXPECT_FALSE(session.showReply());
    session.prepareManualInput(false, std::nullopt);
    EXPECT_FALSE(session.sourceIsForeign()); // auto
}

TEST_F(SessionStateTest, FeedbackNeedsAHandlerATranslationAndTheCloudService)
{
    session.setSource(chineseText, false, std::nullopt);
    EXPECT_FALSE(session.feedback().canSubmitFeedback()); // no handler
    session.feedback().setFeedbackHandler(
        [](const FeedbackReport&, std::function<void(bool)> done) { done(true); });
    EXPECT_FALSE(session.feedback().canSubmitFeedback()); // custom back-end
    settings.setUseCustomBackend(false);
    EXPECT_TRUE(session.feedback().canSubmitFeedback());
    session.prepareManualInput(false, std::nullopt);
    EXPECT_FALSE(session.feedback().canSubmitFeedback()); // no translation
}

TEST_F(SessionStateTest, SubmitFeedbackSendsTheSessionAsItIsAndReportsTheOutcome)
{
    QList<FeedbackReport> reports;
    std::function<void(bool)> pending;
    session.feedback().setFeedbackHandler([&](const FeedbackReport& report, std::function<void(bool)> done) {
        reports.append(report);
        pending = std::move(done);
    });
    FocusDiag diag{
        QStringLiteral("org.example.Editor"), QStringLiteral("text"), QString(), QStringLiteral("true"), true,
        {QStringLiteral("AXValue")},          QStringLiteral("read")};

    // Nothing without a translation.
    stored.reset();
    server.enqueue(quenza::test::LocalHttpServer::Reply::silent());
    session.setSource(QStringLiteral("   "), true, diag);
    session.feedback().submitFeedback(QStringLiteral("tone"), QStringLiteral("x"));
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(session.feedback().feedbackPhase(), FeedbackPhase::idle);

    stored = QStringLiteral("いい天気です。");
    session.setSource(QStringLiteral(" ") + chineseText, true, diag);
    session.feedback().submitFeedback(QStringLiteral("tone"), QStringLiteral("too casual"));
    EXPECT_EQ(session.feedback().feedbackPhase(), FeedbackPhase::sending);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].source, QStringLiteral(" ") + chineseText);
    EXPECT_EQ(reports[0].translation, QStringLiteral("いい天気です。"));
    EXPECT_EQ(reports[0].target, Language::japanese);
    EXPECT_EQ(reports[0].tid, std::nullopt);
    EXPECT_EQ(reports[0].reason, QStringLiteral("tone"));
    EXPECT_EQ(reports[0].comment, QStringLiteral("too casual"));
    EXPECT_EQ(reports[0].context, QString::fromUtf8(diag.toJson()));
    pending(true);
    EXPECT_EQ(session.feedback().feedbackPhase(), FeedbackPhase::sent);

    // A report that completes after a new session still sets its outcome.
    session.feedback().submitFeedback(QStringLiteral("other"), QString());
    session.setSource(englishText, false, std::nullopt);
    EXPECT_EQ(session.feedback().feedbackPhase(), FeedbackPhase::idle);
    pending(false);
    EXPECT_EQ(session.feedback().feedbackPhase(), FeedbackPhase::failed);

    // Without a focus description the context is left out.
    session.feedback().submitFeedback(QStringLiteral("other"), QString());
    EXPECT_EQ(reports.last().context, std::nullopt);
}

TEST_F(SessionTest, FeedbackCarriesTheTranslationIdOfTheService)
{
    std::optional<FeedbackReport> sent;
    session.feedback().setFeedbackHandler([&](const FeedbackReport& report, std::function<void(bool)> done) {
        sent = report;
        done(true);
    });
    server.enqueue(streamReply({QStringLiteral("天气很好")}).header("X-Translation-Id", "tr-42"));
    session.setSource(englishText, false, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.phase() == Phase::done && session.lastTid(); }, 5000));
    session.feedback().submitFeedback(QStringLiteral("mistranslation"), QString());
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->tid, QStringLiteral("tr-42"));
}

// The panel refreshes on the session's `changed` alone, so a change of any part must reach it.
TEST_F(SessionStateTest, TheSessionsChangedFollowsEveryPart)
{
    settings.setUseCustomBackend(true);
    stored = QStringLiteral("いい天気です。");
    session.setSource(chineseText, true, std::nullopt);
    server.enqueue(streamReply({QStringLiteral("好天气。")}));
    server.enqueue(quenza::test::LocalHttpServer::Reply::silent());

    struct Case {
        const char* part;
        std::function<void()> change;
        std::function<bool()> changed;
    };
    const Case cases[] = {
        {"annotations", [&] { clock.advance(quenza::SessionAnnotations::backTranslationDelay); },
         [&] { return !session.annotations().backTranslation().isEmpty(); }},
        {"phrasings", [&] { session.phrasings().loadVariants(); },
         [&] { return session.phrasings().loadingVariants(); }},
        {"output", [&] { session.output().copyResult(); }, [&] { return session.output().justCopied(); }},
        {"feedback", [&] { session.feedback().setFeedbackPhase(FeedbackPhase::sent); },
         [&] { return session.feedback().feedbackPhase() == FeedbackPhase::sent; }},
        {"voice", [&] { speech.engine().reportStart(); }, [&] { return session.voice().isSpeaking(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        int changes = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&session, &TranslationViewModel::changed, &session, [&] { ++changes; });
        c.change();
        ASSERT_TRUE(QTest::qWaitFor(c.changed, 5000));
        EXPECT_GT(changes, 0);
        QObject::disconnect(counting);
    }
}

// Read-aloud

TEST_F(SessionStateTest, TheReadAloudTargetFollowsTheLanguages)
{
    struct Case {
        const char* myLanguage;
        QString source;
        std::optional<Language> target;
        std::optional<QString> translation;
        std::optional<SpeechTarget> expected;
    };
    const QString t = QStringLiteral("译文");
    const Case cases[] = {
        // A Japanese translation.
        {"chinese", chineseText, std::nullopt, t, SpeechTarget{t, QStringLiteral("ja-JP")}},
        // A Japanese source reads the source, not the Chinese translation.
        {"chinese", japaneseText, std::nullopt, t, SpeechTarget{japaneseText, QStringLiteral("ja-JP")}},
        // ...even without a translation.
        {"chinese", japaneseText, std::nullopt, std::nullopt,
         SpeechTarget{japaneseText, QStringLiteral("ja-JP")}},
        {"chinese", englishText, std::nullopt, std::nullopt, std::nullopt},
        {"chinese", japaneseText, Language::english, t, SpeechTarget{japaneseText, QStringLiteral("ja-JP")}},
        {"chinese", chineseText, Language::english, t, SpeechTarget{t, QStringLiteral("en-US")}},
        {"chinese", chineseText, Language::korean, t, SpeechTarget{t, QStringLiteral("zh-CN")}},
        {"chinese", chineseText, Language::cantonese, t, SpeechTarget{t, QStringLiteral("zh-CN")}},
        {"korean", englishText, std::nullopt, t, SpeechTarget{t, QStringLiteral("zh-CN")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        settings.setDefaultTargetLanguageRaw(QString::fromUtf8(c.myLanguage));
        stored = c.translation;
        if (!c.translation)
            server.enqueue(quenza::test::LocalHttpServer::Reply::silent());
        session.setSource(c.source, false, std::nullopt);
        if (c.target) {
            if (!c.translation)
                server.enqueue(quenza::test::LocalHttpServer::Reply::silent());
            session.selectTarget(*c.target);
        }
        EXPECT_EQ(session.voice().speechTarget(), c.expected);
    }
}

TEST_F(SessionStateTest, OnlyJapaneseIsReadWithTheChosenVoice)
{
    quenza::Voice chosen{QStringLiteral("fake:kyoko"), QStringLiteral("Kyoko"), QStringLiteral("ja-JP")};
    speech.engine().voices = {chosen};
    settings.setSpeechVoiceID(chosen.identifier);
    settings.setSpeechRate(0.6);

    stored = QStringLiteral("いい天気です。");
    session.setSource(chineseText, false, std::nullopt);
    session.voice().speakCurrent();
    stored = QStringLiteral("Nice weather.");
    session.setSource(chineseText, false, std::nullopt);
    session.selectTarget(Language::english);
    session.voice().speakCurrent();

    auto& spoken = speech.engine().spoken;
    ASSERT_EQ(spoken.size(), 2);
    EXPECT_EQ(spoken[0].text, QStringLiteral("いい天気です。"));
    ASSERT_TRUE(spoken[0].voice);
    EXPECT_EQ(spoken[0].voice->identifier, chosen.identifier);
    EXPECT_FLOAT_EQ(spoken[0].rate, 0.6F);
    EXPECT_EQ(spoken[1].text, QStringLiteral("Nice weather."));
    EXPECT_FALSE(spoken[1].voice && spoken[1].voice->identifier == chosen.identifier);
    // Every new session stops what is being read.
    EXPECT_GE(speech.engine().stopCount, 2);
}

TEST_F(SessionTest, IsSpeakingMirrorsTheSpeechService)
{
    speech.engine().reportStart();
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.voice().isSpeaking(); }, 2000));
    speech.engine().reportFinish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !session.voice().isSpeaking(); }, 2000));
}

// Copy and insertion

TEST_F(SessionStateTest, ACopyShowsItsConfirmationUntilEightTenthsOfASecondAfterTheLastCopy)
{
    session.output().copyResult();
    EXPECT_EQ(clipboard.changes, 0u);
    EXPECT_FALSE(session.output().justCopied());

    session.setSource(englishText, false, std::nullopt);
    session.output().copyResult();
    EXPECT_EQ(clipboard.text(), QStringLiteral("stored translation"));
    EXPECT_EQ(clipboard.changes, 1u);
    EXPECT_TRUE(session.output().justCopied());
    clock.advance(500ms);
    session.output().copyResult();
    clock.advance(799ms);
    EXPECT_TRUE(session.output().justCopied());
    clock.advance(1ms);
    EXPECT_FALSE(session.output().justCopied());
    EXPECT_EQ(clipboard.changes, 2u);
}

TEST_F(SessionStateTest, AutoCopyAndAutoSpeakRunAfterAResult)
{
    settings.setAutoCopyOnFinish(true);
    settings.setAutoSpeak(true);
    session.setSource(englishText, false, std::nullopt);
    EXPECT_EQ(clipboard.text(), QStringLiteral("stored translation"));
    EXPECT_EQ(clipboard.changes, 1u);
    ASSERT_EQ(speech.engine().spoken.size(), 1);
    EXPECT_EQ(speech.engine().spoken[0].text, QStringLiteral("stored translation"));
}

TEST_F(SessionStateTest, InsertHandsTheTranslationToTheHandlerOnlyWhenThereIsOne)
{
    QStringList inserted;
    session.output().setInsertHandler([&](const QString& text) { inserted.append(text); });
    session.output().insert();
    EXPECT_TRUE(inserted.isEmpty());
    session.setSource(englishText, true, std::nullopt);
    session.output().insert();
    EXPECT_EQ(inserted, QStringList{QStringLiteral("stored translation")});
}

// Dictation

TEST_F(SessionTest, DictationListensInTheLocaleOfMyLanguage)
{
    struct Case {
        const char* myLanguage;
        const char* locale;
    };
    const Case cases[] = {
        {"japanese", "ja-JP"},  {"english", "en-US"}, {"korean", "ko-KR"}, {"traditionalChinese", "zh-TW"},
        {"cantonese", "zh-HK"}, {"chinese", "zh-CN"}, {"romaji", "zh-CN"}, {"klingon", "zh-CN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.myLanguage);
        settings.setDefaultTargetLanguageRaw(QString::fromUtf8(c.myLanguage));
        EXPECT_EQ(session.voice().voiceLocale(), QString::fromUtf8(c.locale));
        speechInput.recognizers().askedLocales.clear();
        session.voice().toggleVoice();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !speechInput.recognizers().askedLocales.isEmpty(); }, 2000));
        EXPECT_EQ(speechInput.recognizers().askedLocales, QStringList{QString::fromUtf8(c.locale)});
        if (speechInput.isListening())
            session.voice().toggleVoice();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !speechInput.isListening() && !session.voice().isListening(); }, 2000));
    }
}

TEST_F(SessionTest, DictatedTextIsAppendedAndOnlyTheFinalTranscriptTranslates)
{
    settings.setLiveTranslate(true);
    settings.setDefaultTargetLanguageRaw(QStringLiteral("english"));
    session.prepareManualInput(false, std::nullopt);
    session.setSourceText(QStringLiteral("Go "));
    session.sourceEdited();
    clock.advance(10ms);

    session.voice().toggleVoice();
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.voice().isListening(); }, 2000));
    auto& recognizer = speechInput.recognizer(QStringLiteral("en-US"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return recognizer.taskCount == 1; }, 2000));
    recognizer.reportPartial(QStringLiteral("forward"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.sourceText() == QStringLiteral("Go forward"); }, 2000));
    session.sourceEdited(); // the editor's notification of the session's own text
    // The delay of the typed edit still runs; the partial transcript started none of its own.
    EXPECT_EQ(clock.pendingCount(), 1);

    server.enqueue(streamReply({QStringLiteral("前进十米")}));
    recognizer.reportFinal(QStringLiteral("forward ten meters"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.phase() == Phase::done; }, 5000));
    EXPECT_EQ(session.sourceText(), QStringLiteral("Go forward ten meters"));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(promptOf(server.requests()[0]).endsWith(QStringLiteral("text=Go forward ten meters")));
    EXPECT_FALSE(session.voice().isListening());
}

TEST_F(SessionTest, DictationErrorsThatSpeakOfDictationOfferTheSettings)
{
    int opened = 0;
    session.voice().setVoiceSettingsOpener([&] { ++opened; });
    struct Case {
        QString message;
        QString shown;
        bool opensSettings;
    };
    const QString instruction = quenza::SessionVoice::tr(
        "语音输入需先开启系统「听写」：系统设置 ▸ 键盘 ▸ 听写。", "voice needs dictation");
    const Case cases[] = {
        {QStringLiteral("Siri and DICTATION are disabled"), instruction, true},
        {QStringLiteral("dictation off"), instruction, true},
        {QStringLiteral("当前语言的语音识别暂不可用"), QStringLiteral("当前语言的语音识别暂不可用"), false},
    };
    settings.setDefaultTargetLanguageRaw(QStringLiteral("english"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        session.voice().toggleVoice();
        ASSERT_TRUE(QTest::qWaitFor([&] { return session.voice().isListening(); }, 2000));
        auto& recognizer = speechInput.recognizer(QStringLiteral("en-US"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return recognizer.request != nullptr; }, 2000));
        recognizer.reportError(c.message);
        ASSERT_TRUE(QTest::qWaitFor([&] { return session.voice().voiceError().has_value(); }, 2000));
        EXPECT_EQ(session.voice().voiceError(), c.shown);
        EXPECT_EQ(session.voice().voiceErrorOpensSettings(), c.opensSettings);
        EXPECT_FALSE(session.voice().isListening());
        recognizer.request.reset();
        // The next toggle clears the error and keeps the link flag until a new error.
        session.voice().toggleVoice();
        EXPECT_EQ(session.voice().voiceError(), std::nullopt);
        EXPECT_EQ(session.voice().voiceErrorOpensSettings(), c.opensSettings);
        ASSERT_TRUE(QTest::qWaitFor([&] { return recognizer.request != nullptr; }, 2000));
        session.voice().toggleVoice();
        recognizer.request.reset();
    }
    session.voice().openVoiceSettings();
    EXPECT_EQ(opened, 1);
}

} // namespace
