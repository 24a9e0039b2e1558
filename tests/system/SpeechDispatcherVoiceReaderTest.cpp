#include "system/linux/SpeechDispatcherVoiceReader.h"

#include "support/FileBytes.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace quenza;

namespace {

QByteArray recordedAnswer()
{
    return test::readAll(QDir(qEnvironmentVariable("QUENZA_SOURCE_DIR"))
                               .filePath(QStringLiteral("tests/system/voices/list-synthesis-voices.ssip")));
}

QStringList described(const QList<Voice>& voices)
{
    QStringList lines;
    for (const Voice& v : voices)
        lines.append(v.identifier + QLatin1Char(' ') + v.language);
    return lines;
}

TEST(SpeechDispatcherVoiceReader, FoldsTheVariantsOfTheRecordedAnswerIntoTheirVoices)
{
    const QByteArray answer = recordedAnswer();
    ASSERT_FALSE(answer.isEmpty());
    const QList<Voice> voices = SpeechDispatcherVoiceReader::read(answer);
    EXPECT_EQ(described(voices), (QStringList{
                                     QStringLiteral("speechd:Afrikaans af-ZA"),
                                     QStringLiteral("speechd:Japanese ja-JP"),
                                     QStringLiteral("speechd:Chinese (Mandarin, latin as English) zh-CN"),
                                     QStringLiteral("speechd:Chinese (Mandarin, latin as Pinyin) zh-CN"),
                                     QStringLiteral("speechd:English (America) en-US"),
                                 }));
    for (const Voice& v : voices) {
        EXPECT_EQ(v.identifier, QStringLiteral("speechd:") + v.name);
        EXPECT_EQ(v.quality, VoiceQuality::Default);
    }
}

TEST(SpeechDispatcherVoiceReader, EndsAtTheClosingLineAndFailsOnAnythingButSuccess)
{
    struct Case {
        const char* what;
        QByteArray answer;
        QStringList names;
        bool done;
        bool failed;
    };
    const Case cases[] = {
        {"lines without carriage returns", "249-Japanese\tja\tnone\n249 OK VOICE LIST SENT\n",
         {QStringLiteral("Japanese")}, true, false},
        {"a variant whose voice is not listed stands for it once",
         "249-Czech+Adam\tcs\tAdam\n249-Czech+Alex\tcs\tAlex\n249 OK\r\n", {QStringLiteral("Czech")}, true, false},
        {"a plus in a name without a variant is part of the name", "249-Mb+Voice\tde\tnone\r\n249 OK\r\n",
         {QStringLiteral("Mb+Voice")}, true, false},
        {"lines after the closing one are not read", "249-Japanese\tja\tnone\r\n249 OK\r\n249-Late\ten\tnone\r\n",
         {QStringLiteral("Japanese")}, true, false},
        {"an error reply", "300-something\r\n300 ERR UNKNOWN\r\n", {}, true, true},
        {"a garbled line", "249-Japanese\tja\tnone\r\nnonsense\r\n", {}, true, true},
        {"an answer cut short has not ended", "249-Japanese\tja\tnone\r\n", {QStringLiteral("Japanese")}, false,
         false},
        {"other data lines are skipped", "250-espeak-ng\r\n249-Japanese\tja\tnone\r\n249 OK\r\n",
         {QStringLiteral("Japanese")}, true, false},
    };
    for (const Case& c : cases) {
        SpeechDispatcherVoiceReader reader;
        for (const QByteArray& line : c.answer.split('\n')) {
            if (!line.isEmpty())
                reader.addLine(line + '\n');
        }
        QStringList names;
        for (const Voice& v : reader.voices())
            names.append(v.name);
        EXPECT_EQ(names, c.names) << c.what;
        EXPECT_EQ(reader.isDone(), c.done) << c.what;
        EXPECT_EQ(reader.failed(), c.failed) << c.what;
    }
}

TEST(SpeechDispatcherVoiceReader, ReadsAnAnswerInPiecesAsTheWholeAnswer)
{
    // Names of two- and three-byte characters, so that a piece can end inside a character.
    const QByteArray answer = "249-Čeština\tcs\tnone\r\n249-Čeština+Adam\tcs\tAdam\r\n249-日本語\tja\tnone\r\n"
                              "249 OK VOICE LIST SENT\r\n";
    const QList<Voice> whole = SpeechDispatcherVoiceReader::read(answer);
    QStringList names;
    for (const Voice& v : whole)
        names.append(v.name);
    ASSERT_EQ(names, (QStringList{QStringLiteral("Čeština"), QStringLiteral("日本語")}));

    const qsizetype japanese = answer.indexOf("日本語");
    const qsizetype adam = answer.indexOf("249-Čeština+Adam");
    QList<qsizetype> everyByte;
    for (qsizetype at = 1; at < answer.size(); ++at)
        everyByte.append(at);
    struct Case {
        const char* what;
        QList<qsizetype> cuts;
    };
    const Case cases[] = {
        {"in the middle of a line", {answer.indexOf("\tcs") - 2}},
        {"inside a two-byte character", {answer.indexOf("Č") + 1}},
        {"twice inside a three-byte character", {japanese + 1, japanese + 2}},
        {"between the carriage return and the line end", {answer.indexOf("\r\n") + 1}},
        {"right after a line end", {answer.indexOf('\n') + 1}},
        {"one line over several pieces", {adam + 2, adam + 8, adam + 20}},
        {"in the closing line", {answer.indexOf("249 OK") + 5}},
        {"after every byte", everyByte},
    };
    for (const Case& c : cases) {
        SpeechDispatcherVoiceReader reader;
        qsizetype from = 0;
        for (const qsizetype cut : c.cuts) {
            reader.addData(QByteArrayView(answer).sliced(from, cut - from));
            from = cut;
        }
        reader.addData(QByteArrayView(answer).sliced(from));
        EXPECT_EQ(described(reader.voices()), described(whole)) << c.what;
        EXPECT_TRUE(reader.isDone()) << c.what;
        EXPECT_FALSE(reader.failed()) << c.what;
    }

    // A whole answer's last line counts without its line end.
    const QByteArray lastLineUnended = answer.first(answer.indexOf("249 OK")).chopped(2);
    EXPECT_EQ(described(SpeechDispatcherVoiceReader::read(lastLineUnended)), described(whole));
}

} // namespace
