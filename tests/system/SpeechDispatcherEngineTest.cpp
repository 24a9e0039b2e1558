// Read-aloud through the speech-dispatcher daemon of the desktop test environment, sounding into
// its null sink. The suite runs under several locales (see speech.cmake).
#include "system/SpeechService.h"
#include "system/linux/SpeechDispatcherEngine.h"

#include "support/FileBytes.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include <gtest/gtest.h>

using namespace quenza;

namespace {

std::unique_ptr<SpeechService> speechDispatcher()
{
    auto engine = SpeechDispatcherEngine::open();
    if (!engine)
        return nullptr;
    return std::make_unique<SpeechService>(std::move(engine));
}

TEST(SpeechDispatcherEngine, SpeaksJapaneseAndChineseWithTheDaemonsVoiceForTheLanguage)
{
    auto speech = speechDispatcher();
    ASSERT_TRUE(speech) << "speech-dispatcher could not be started";
    const std::pair<const char*, const char*> texts[] = {
        {"今日はいい天気です。", "ja-JP"},
        {"今天天气很好。", "zh-CN"},
        {"Hello there.", "en-US"},
    };
    for (const auto& [text, language] : texts) {
        QSignalSpy changes(speech.get(), &SpeechService::isSpeakingChanged);
        speech->speak(QString::fromUtf8(text), QString::fromLatin1(language), {}, SpeechService::defaultRate);
        QTRY_VERIFY_WITH_TIMEOUT(changes.size() >= 2, 20000);
        EXPECT_EQ(changes.at(0).at(0).toBool(), true) << language;
        EXPECT_EQ(changes.at(1).at(0).toBool(), false) << language;
    }
}

TEST(SpeechDispatcherEngine, SpeaksWithAChosenVoice)
{
    auto speech = speechDispatcher();
    ASSERT_TRUE(speech);
    QSignalSpy finishes(&speech->synth(), &SpeechEngine::didFinish);
    speech->speak(QStringLiteral("テストです。"), QStringLiteral("ja-JP"), QStringLiteral("speechd:Japanese"),
                  SpeechService::defaultRate);
    QTRY_VERIFY_WITH_TIMEOUT(finishes.size() == 1, 20000);
}

TEST(SpeechDispatcherEngine, StoppingEndsTheSpeechAtOnceAndSpeakingAgainStaysSpeaking)
{
    auto speech = speechDispatcher();
    ASSERT_TRUE(speech);
    const QString text = QStringLiteral("A first sentence that takes a few seconds to say, slowly and clearly.");
    QSignalSpy starts(&speech->synth(), &SpeechEngine::didStart);
    speech->speak(text, QStringLiteral("en-US"), {}, 0.3);
    QTRY_VERIFY_WITH_TIMEOUT(speech->isSpeaking(), 20000);
    speech->speak(text, QStringLiteral("en-US"), {}, 0.3);
    QTRY_VERIFY_WITH_TIMEOUT(starts.size() == 2, 20000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(speech->isSpeaking()) << "the first speech's cancel comes before the second start";

    speech->stopSpeaking();
    QTRY_VERIFY_WITH_TIMEOUT(!speech->isSpeaking(), 2000);
}

TEST(SpeechDispatcherEngine, ListsEachJapaneseAndMandarinVoiceOnceOffTheGuiThread)
{
    auto speech = speechDispatcher();
    ASSERT_TRUE(speech);
    QThread* listingThread = nullptr;
    QFuture<QList<Voice>> listed = speech->synth().installedVoices(QStringLiteral("ja-JP")).then([&](QList<Voice> all) {
        listingThread = QThread::currentThread();
        return all;
    });
    QTRY_VERIFY_WITH_TIMEOUT(listed.isFinished(), 20000);
    EXPECT_NE(listingThread, QThread::currentThread());

    const QList<Voice> japanese = speech->voices(QStringLiteral("ja-JP")).result();
    ASSERT_FALSE(japanese.isEmpty());
    EXPECT_EQ(japanese.first().identifier, QStringLiteral("speechd:Japanese"));
    QSet<QString> names;
    for (const Voice& v : japanese) {
        EXPECT_FALSE(v.name.contains(QLatin1Char('+'))) << v.name.toStdString();
        EXPECT_FALSE(names.contains(v.name)) << v.name.toStdString();
        names.insert(v.name);
    }
    const QList<Voice> mandarin = speech->voices(QStringLiteral("zh-CN")).result();
    ASSERT_FALSE(mandarin.isEmpty());
    EXPECT_TRUE(mandarin.first().name.startsWith(QStringLiteral("Chinese (Mandarin")))
        << mandarin.first().name.toStdString();
}

TEST(SpeechDispatcherEngine, VoiceIdentifiersNameTheirVoiceWithoutListing)
{
    auto engine = SpeechDispatcherEngine::open();
    ASSERT_TRUE(engine);
    const auto voice = engine->voiceWithIdentifier(QStringLiteral("speechd:Japanese+Caleb"));
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->name, QStringLiteral("Japanese+Caleb"));
    EXPECT_FALSE(engine->voiceWithIdentifier(QStringLiteral("speechd:")));
    EXPECT_FALSE(engine->voiceWithIdentifier(QStringLiteral("flite:slt")));
    EXPECT_FALSE(engine->voiceForLanguage(QStringLiteral("ja-JP"))) << "the daemon picks the language's voice";
}

TEST(SpeechDispatcherEngine, LanguagesAndRatesInTheDaemonsTerms)
{
    const std::pair<const char*, const char*> languages[] = {
        {"ja-JP", "ja"}, {"zh-CN", "zh"}, {"zh-Hant-TW", "zh"}, {"EN-us", "en"}, {"ko", "ko"}, {"", ""}};
    for (const auto& [tag, daemon] : languages)
        EXPECT_EQ(SpeechDispatcherEngine::daemonLanguage(QString::fromLatin1(tag)), QByteArray(daemon)) << tag;
    const std::pair<double, int> rates[] = {{0.5, 0}, {0.3, -40}, {0.7, 40}, {0.0, -100}, {2.0, 100}};
    for (const auto& [rate, daemon] : rates)
        EXPECT_EQ(SpeechDispatcherEngine::daemonRate(rate), daemon) << rate;
}

// A daemon stand-in that answers the listing in pieces of a few bytes, cutting lines apart.
TEST(SpeechDispatcherEngine, ListingReadsAnAnswerThatComesInPieces)
{
    const QByteArray answer = test::readAll(QDir(qEnvironmentVariable("QUENZA_SOURCE_DIR"))
                                                .filePath(QStringLiteral("tests/system/voices/list-synthesis-voices.ssip")));
    ASSERT_FALSE(answer.isEmpty());
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("speechd.sock")));
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    ASSERT_EQ(::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(server, 1), 0);
    QByteArray request;
    std::thread daemon([&] {
        const int client = ::accept(server, nullptr, nullptr);
        char buffer[64];
        while (!request.contains('\n')) {
            const ssize_t got = ::recv(client, buffer, sizeof(buffer), 0);
            if (got <= 0)
                break;
            request.append(buffer, got);
        }
        for (qsizetype at = 0; at < answer.size(); at += 7) {
            ::send(client, answer.constData() + at, static_cast<size_t>(std::min<qsizetype>(7, answer.size() - at)),
                   MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        ::close(client);
    });
    const QList<Voice> voices = SpeechDispatcherEngine::listVoices(path, 10000);
    daemon.join();
    ::close(server);
    EXPECT_EQ(request, QByteArray("LIST SYNTHESIS_VOICES\r\n"));
    QStringList names;
    for (const Voice& v : voices)
        names.append(v.name);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Afrikaans"), QStringLiteral("Japanese"),
                                  QStringLiteral("Chinese (Mandarin, latin as English)"),
                                  QStringLiteral("Chinese (Mandarin, latin as Pinyin)"),
                                  QStringLiteral("English (America)")}));
    EXPECT_TRUE(SpeechDispatcherEngine::listVoices(QFile::encodeName(dir.filePath(QStringLiteral("none"))), 1000)
                    .isEmpty());
}

} // namespace
