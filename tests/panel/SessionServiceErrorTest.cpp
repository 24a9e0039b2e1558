// A service that fails part-way through a 200 reply, or repeats its usage on every chunk.
#include "SessionTest.h"

#include "support/ChatCompletionEvents.h"

#include "core/TranslationError.h"

using quenza::Language;
using quenza::TokenUsage;
using quenza::TranslationError;
using quenza::TranslationViewModel;
using quenza::test::englishText;
using quenza::test::SessionTest;
using Phase = TranslationViewModel::Phase;
using Reply = quenza::test::LocalHttpServer::Reply;

namespace {

TEST_F(SessionTest, ATranslationCutShortByAnErrorEventIsNeitherFinishedNorRecorded)
{
    server.enqueue(Reply(200)
                       .header("Content-Type", "text/event-stream")
                       .piece(quenza::test::pieceEvent(QStringLiteral("天气")))
                       .piece("data: {\"error\":{\"message\":\"generation failed\"}}\n\n"));
    session.setSource(englishText, false, std::nullopt);
    ASSERT_TRUE(waitForPhase(Phase::error));
    EXPECT_EQ(session.phase(),
              Phase::failed(TranslationError::service(QStringLiteral("generation failed")).errorDescription()));
    EXPECT_EQ(history.latestTranslation(englishText, Language::chinese), std::nullopt);

    // Nothing was stored, so the next try asks the service again.
    server.enqueue(Reply(200).body(quenza::test::pieceEvent(QStringLiteral("天气很好")) + "data: [DONE]\n"));
    session.translateNow();
    ASSERT_TRUE(waitForPhase(Phase::done));
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(history.latestTranslation(englishText, Language::chinese), QStringLiteral("天气很好"));
}

TEST_F(SessionTest, AnErrorAsTheOnlyEventShowsTheServicesReason)
{
    server.enqueue(Reply(200).body("data: {\"error\":{\"message\":\"model not loaded\"}}\n\n"));
    session.setSource(englishText, false, std::nullopt);
    ASSERT_TRUE(waitForPhase(Phase::error));
    EXPECT_EQ(session.phase().message(), QStringLiteral("服务返回错误：model not loaded"));
}

TEST_F(SessionTest, UsageRepeatedOnEveryChunkCountsOnce)
{
    QList<TokenUsage> recorded;
    session.setUsageRecorder([&](const TokenUsage& usage) { recorded.append(usage); });
    const auto usage = [](int completion) {
        return "data: {\"choices\":[{\"delta\":{\"content\":\"x\"}}],\"usage\":{\"prompt_tokens\":10,"
               "\"completion_tokens\":" +
               QByteArray::number(completion) + "}}\n\n";
    };
    server.enqueue(Reply(200).body(usage(1) + usage(2) + usage(3) + "data: [DONE]\n"));
    session.setSource(englishText, false, std::nullopt);
    ASSERT_TRUE(waitForPhase(Phase::done));
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.lastTokens().has_value(); }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(session.lastTokens(), 13);
    EXPECT_EQ(recorded, (QList<TokenUsage>{{10, 3}}));
}

} // namespace
