#pragma once

#include "core/TranslationEngine.h"
#include "history/HistoryStore.h"
#include "panel/TranslationViewModel.h"
#include "settings/SettingsStore.h"
#include "settings/UserDefaults.h"
#include "support/FakeSpeechInput.h"
#include "support/FakeSpeechService.h"
#include "support/LocalHttpServer.h"
#include "support/ManualDelayScheduler.h"
#include "support/QtPrinters.h"
#include "system/Clipboard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace quenza::test {

// Texts whose language detection is unambiguous.
inline const QString chineseText = QStringLiteral("今天天气很好，我们一起去公园散步吧。");
inline const QString japaneseText = QStringLiteral("今日はとても良い天気ですね。公園へ散歩に行きましょう。");
inline const QString englishText =
    QStringLiteral("The weather is very nice today, let us take a walk in the park.");

// A clipboard that keeps the last text written to it.
class RecordingClipboard : public Clipboard {
public:
    QStringList written;

    std::optional<QString> text() const override
    {
        return written.isEmpty() ? std::nullopt : std::optional<QString>(written.last());
    }
    void setText(const QString& text) override { written.append(text); }
    ClipboardContents backup() const override { return {}; }
    void restore(const ClipboardContents&) override {}
    std::uint64_t changeCount() const override { return std::uint64_t(written.size()); }
    std::uint64_t readCount() const override { return 0; }
    bool holdsLastWrite() const override { return true; }
};

// One chat-completions event carrying a piece of text.
inline QByteArray pieceEvent(const QString& content)
{
    const QJsonObject delta{{QStringLiteral("content"), content}};
    const QJsonObject chunk{
        {QStringLiteral("choices"), QJsonArray{QJsonObject{{QStringLiteral("delta"), delta}}}}};
    return "data: " + QJsonDocument(chunk).toJson(QJsonDocument::Compact) + "\n\n";
}

inline QByteArray usageEvent(qint64 prompt, qint64 completion)
{
    const QJsonObject usage{{QStringLiteral("prompt_tokens"), prompt},
                            {QStringLiteral("completion_tokens"), completion}};
    const QJsonObject chunk{{QStringLiteral("choices"), QJsonArray()}, {QStringLiteral("usage"), usage}};
    return "data: " + QJsonDocument(chunk).toJson(QJsonDocument::Compact) + "\n\n";
}

// A streamed reply of the given pieces, sent one after another, then the end marker.
inline LocalHttpServer::Reply streamReply(const QStringList& pieces)
{
    LocalHttpServer::Reply reply(200);
    reply.header("Content-Type", "text/event-stream");
    for (const QString& piece : pieces)
        reply.piece(pieceEvent(piece));
    reply.piece("data: [DONE]\n\n");
    return reply;
}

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

// The session wired to the real engine against a local server, the real preferences store on a
// temporary file, the real history store on a temporary database, fake speech and dictation, and
// a test clock for its delays. My language is chinese, the second language japanese.
class SessionTest : public ::testing::Test {
protected:
    static constexpr char promptTemplate[] = "style={{style}} background={{background}} text={{text}}";

    SessionTest()
    {
        settings.setUseCustomBackend(true);
        settings.setApiBaseURLString(server.url().toString());
        settings.setModelName(QStringLiteral("test-model"));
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

    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("preferences.json"))};
    SettingsStore settings{defaults};
    LocalHttpServer server;
    QNetworkAccessManager network;
    TranslationEngine engine{network};
    FakeSpeechService speech;
    FakeSpeechInput speechInput;
    RecordingClipboard clipboard;
    ManualDelayScheduler clock;
    HistoryStore history{[] { return true; }, dir.filePath(QStringLiteral("history.sqlite"))};
    TranslationViewModel session{engine, settings, speech, speechInput, clipboard, clock};
};

} // namespace quenza::test
