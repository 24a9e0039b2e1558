#pragma once

#include "SessionFixture.h"
#include "history/HistoryStore.h"
#include "support/ChatCompletionEvents.h"
#include "support/LocalHttpServer.h"
#include "support/QtPrinters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

namespace quenza::test {

// Texts whose language detection is unambiguous.
inline const QString chineseText = QStringLiteral("今天天气很好，我们一起去公园散步吧。");
inline const QString japaneseText = QStringLiteral("今日はとても良い天気ですね。公園へ散歩に行きましょう。");
inline const QString englishText =
    QStringLiteral("The weather is very nice today, let us take a walk in the park.");

// The prompt of a recorded chat-completions request.
inline QString promptOf(const LocalHttpServer::Request& request)
{
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    return body.value(QStringLiteral("messages"))
        .toArray()
        .first()
        .toObject()
        .value(QStringLiteral("content"))
        .toString();
}

// The session fixture against a local server, with the real history store on a temporary
// database. My language is chinese, the second language japanese.
class SessionTest : public ::testing::Test, protected SessionFixture {
protected:
    static constexpr char promptTemplate[] = "style={{style}} background={{background}} text={{text}}";

    SessionTest()
    {
        useCustomService(server.url());
        settings.setByoPromptTemplate(QString::fromUtf8(promptTemplate));
        settings.setRequestTimeoutSec(5);
        settings.setDefaultTargetLanguageRaw(QStringLiteral("chinese"));
        settings.setSecondaryLanguageRaw(QStringLiteral("japanese"));
        settings.setLiveTranslate(false);
        settings.setAutoCopyOnFinish(false);
        settings.setAutoSpeak(false);
        settings.setShowBackTranslation(true);
        settings.setReadingStyleRaw(QStringLiteral("hiragana"));
        settings.setJapaneseStyleRaw(QStringLiteral("normal"));
        session.setHistoryRecorder([this](const QString& source, const QString& translation, Language from,
                                          Language to) { history.record(source, translation, from, to); });
        session.setHistoryLookup([this](const QString& source, Language target) {
            return history.latestTranslation(source, target);
        });
    }

    bool waitForPhase(TranslationViewModel::Phase::Kind kind)
    {
        return QTest::qWaitFor([&] { return session.phase().kind() == kind; }, 5000);
    }

    // Runs one translation of `text` that the server answers with `pieces`.
    void translate(const QString& text, const QStringList& pieces, bool hasInsertTarget = false)
    {
        server.enqueue(streamReply(pieces));
        session.setSource(text, hasInsertTarget, std::nullopt);
        ASSERT_TRUE(waitForPhase(TranslationViewModel::Phase::done))
            << session.phase().message().toStdString();
    }

    LocalHttpServer server;
    HistoryStore history{[] { return true; }, directory.filePath(QStringLiteral("history.sqlite"))};
};

} // namespace quenza::test
