#include "support/FakeDictationPermissions.h"
#include "support/FileAudioInput.h"
#include "system/SpeechInputService.h"
#include "system/linux/LinuxDictationPermissions.h"
#include "system/linux/MicrophoneModuleInput.h"
#include "system/linux/PocketSphinxModuleProvider.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

using namespace quenza;

namespace {

const QString goForward = QStringLiteral("/usr/share/pocketsphinx/test/data/goforward.raw");

// Records the callbacks of one service as lines, in order.
struct Transcript {
    QStringList events;

    void attach(SpeechInputService& service)
    {
        service.setOnPartial([this](const QString& t) { events.append(QStringLiteral("partial:") + t); });
        service.setOnFinal([this](const QString& t) { events.append(QStringLiteral("final:") + t); });
        service.setOnError([this](const QString& t) { events.append(QStringLiteral("error:") + t); });
        service.setOnStateChange(
            [this](bool on) { events.append(on ? QStringLiteral("on") : QStringLiteral("off")); });
        service.setLocaleProvider([] { return QLocale(QStringLiteral("en-US")); });
    }
    bool heard(const QString& word) const
    {
        return std::ranges::any_of(events, [&](const QString& e) {
            return e.startsWith(QStringLiteral("partial:")) && e.contains(word);
        });
    }

    // on, partial transcripts, the state back to off once stopped, then the final transcript.
    void expectDictated(const QString& text) const
    {
        ASSERT_FALSE(events.isEmpty());
        EXPECT_EQ(events.first(), QStringLiteral("on"));
        EXPECT_EQ(events.last(), QStringLiteral("final:") + text)
            << events.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(events.count(QStringLiteral("off")), 1);
        const qsizetype firstPartial =
            std::ranges::find_if(events,
                                 [](const QString& e) { return e.startsWith(QStringLiteral("partial:")); }) -
            events.begin();
        EXPECT_GT(firstPartial, 0);
        EXPECT_LT(firstPartial, events.indexOf(QStringLiteral("off")));
        EXPECT_FALSE(std::ranges::any_of(
            events, [](const QString& e) { return e.startsWith(QStringLiteral("error:")); }));
    }
};

bool hasFinal(const QStringList& events)
{
    return std::ranges::any_of(events,
                               [](const QString& e) { return e.startsWith(QStringLiteral("final:")); });
}

TEST(PocketSphinxDictation, RecognizesTheTestRecordingThroughTheAudioPort)
{
    if (!QFile::exists(goForward))
        GTEST_SKIP() << "pocketsphinx-testdata not installed";
    auto* file = new FileAudioInput(goForward);
    SpeechInputService service(std::make_unique<FakeDictationPermissions>(),
                               std::unique_ptr<AudioInput>(file),
                               std::make_shared<PocketSphinxModuleProvider>());
    Transcript transcript;
    transcript.attach(service);

    service.start();
    QTRY_VERIFY_WITH_TIMEOUT(file->finished() && transcript.heard(QStringLiteral("forward")), 30000);
    service.stop();
    QTRY_VERIFY_WITH_TIMEOUT(hasFinal(transcript.events), 30000);
    transcript.expectDictated(QStringLiteral("go forward ten meters"));
    EXPECT_FALSE(service.isListening());
}

TEST(PocketSphinxDictation, LocalesWithoutAModelAreUnavailable)
{
    PocketSphinxModuleProvider provider;
    for (const char* locale : {"zh-CN", "ja-JP", "en-GB"}) {
        EXPECT_EQ(provider.recognizer(QLocale(QString::fromLatin1(locale))), nullptr) << locale;
    }
    ASSERT_NE(provider.recognizer(QLocale(QStringLiteral("en-US"))), nullptr);

    SpeechInputService service(std::make_unique<FakeDictationPermissions>(),
                               std::make_unique<FileAudioInput>(goForward),
                               std::make_shared<PocketSphinxModuleProvider>());
    QStringList events;
    service.setOnError([&events](const QString& t) { events.append(t); });
    service.setLocaleProvider([] { return QLocale(QStringLiteral("ja-JP")); });
    service.start();
    QTRY_VERIFY_WITH_TIMEOUT(!service.isListening(), 5000);
    EXPECT_EQ(events, QStringList{QStringLiteral("当前语言的语音识别暂不可用")});
}

TEST(PocketSphinxDictation, AMissingModelOrModuleIsUnavailable)
{
    PocketSphinxModuleProvider withoutModel(QStringLiteral("/nonexistent/models"));
    EXPECT_EQ(withoutModel.recognizer(QLocale(QStringLiteral("en-US"))), nullptr);

    PocketSphinxModuleProvider withoutModule(QStringLiteral("/usr/share/pocketsphinx/model"),
                                             QStringLiteral("/nonexistent/modules"));
    EXPECT_EQ(withoutModule.recognizer(QLocale(QStringLiteral("en-US"))), nullptr);
}

TEST(PocketSphinxDictation, WithoutItsModuleTheMicrophoneDoesNotOpen)
{
    MicrophoneModuleInput microphone(QStringLiteral("/nonexistent/modules"));
    microphone.installTap(1024, [](const AudioBuffer&) {});
    const auto started = microphone.start();
    ASSERT_FALSE(started.has_value());
    EXPECT_EQ(started.error(), QStringLiteral("无法打开麦克风"));
    EXPECT_FALSE(microphone.isRunning());
    microphone.stop();
    microphone.removeTap();
}

// The session's PulseAudio microphone reads the FIFO named in QUENZA_TEST_MIC_FIFO.
TEST(PocketSphinxDictation, RecognizesSpeechFromTheMicrophone)
{
    const QByteArray fifo = qgetenv("QUENZA_TEST_MIC_FIFO");
    if (fifo.isEmpty() || !QFile::exists(goForward))
        GTEST_SKIP() << "no test microphone";
    SpeechInputService service(std::make_unique<LinuxDictationPermissions>(),
                               std::make_unique<MicrophoneModuleInput>(),
                               std::make_shared<PocketSphinxModuleProvider>());
    Transcript transcript;
    transcript.attach(service);
    service.start();
    QTRY_VERIFY_WITH_TIMEOUT(transcript.events.size() == 1, 5000);
    ASSERT_TRUE(service.isListening()) << transcript.events.join(QLatin1Char('|')).toStdString();

    AudioBuffer speech = FileAudioInput::readSamples(goForward);
    speech.resize(speech.size() + 16000, 0); // a second of silence after the words
    std::atomic<bool> written = false;
    std::thread writer([&] {
        const int fd = ::open(fifo.constData(), O_WRONLY);
        if (fd >= 0) {
            const auto* bytes = reinterpret_cast<const char*>(speech.data());
            std::size_t left = speech.size() * sizeof(std::int16_t);
            while (left > 0) {
                const ssize_t n = ::write(fd, bytes, left);
                if (n <= 0)
                    break;
                bytes += n;
                left -= static_cast<std::size_t>(n);
            }
            ::close(fd);
        }
        written = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(written && transcript.heard(QStringLiteral("meters")), 30000);
    writer.join();
    service.stop();
    QTRY_VERIFY_WITH_TIMEOUT(hasFinal(transcript.events), 30000);
    transcript.expectDictated(QStringLiteral("go forward ten meters"));
}

} // namespace

// Runs in a child process started by the test below, whose sound server does not exist.
TEST(DictationChild, StartsWithoutAnyMicrophone)
{
    if (qEnvironmentVariableIsEmpty("QUENZA_TEST_DICTATION_CHILD"))
        GTEST_SKIP() << "runs only as a child process";
    SpeechInputService service(std::make_unique<LinuxDictationPermissions>(),
                               std::make_unique<MicrophoneModuleInput>(),
                               std::make_shared<PocketSphinxModuleProvider>());
    Transcript transcript;
    transcript.attach(service);
    service.start();
    QTRY_VERIFY_WITH_TIMEOUT(transcript.events.contains(QStringLiteral("off")), 5000);
    std::fputs(qPrintable(transcript.events.join(QLatin1Char('|')) + QLatin1Char('\n')), stderr);
}

// There is no microphone permission on this desktop: without a microphone, that is what is said.
TEST(PocketSphinxDictation, WithoutAnyMicrophoneSaysThatNoneWasFound)
{
    if (!QFile::exists(goForward))
        GTEST_SKIP() << "pocketsphinx-testdata not installed";
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUENZA_TEST_DICTATION_CHILD"), QStringLiteral("1"));
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/pulse"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=DictationChild.*"), QStringLiteral("--gtest_brief=1")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAllStandardError());
    EXPECT_EQ(child.exitCode(), 0) << qPrintable(output);
    EXPECT_TRUE(output.contains(QStringLiteral("on|error:找不到麦克风|off"))) << qPrintable(output);
}
