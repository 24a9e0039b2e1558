#include "core/ReadingService.h"
#include "core/JapaneseTokenizer.h"
#include "core/LoadableModule.h"
#include "core/MecabModule.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using quenza::JapaneseToken;
using quenza::LoadableModule;
using quenza::MecabModule;
using namespace quenza::ReadingService;

TEST(ReadingServiceTest, ReadsWordsWithMecab)
{
    const struct {
        QString text;
        QString romaji;
        QString hiragana;
    } cases[] = {
        // The particle は is read from its pronunciation as "wa", written は.
        {QStringLiteral("今日は"), QStringLiteral("kyō wa"), QStringLiteral("きょう は")},
        {QStringLiteral("  今日は\n\t"), QStringLiteral("kyō wa"), QStringLiteral("きょう は")},
        {QStringLiteral("東京へ行く"), QStringLiteral("tōkyō e iku"), QStringLiteral("とうきょう へ いく")},
        {QStringLiteral("私は学生です"), QStringLiteral("watashi wa gakusei desu"),
         QStringLiteral("わたし は がくせい です")},
        // The long-vowel mark stays in hiragana; を reads o.
        {QStringLiteral("コーヒーを飲みます。"), QStringLiteral("kōhī o nomi masu 。"),
         QStringLiteral("こーひー を のみ ます 。")},
        // A word ending in a small ッ reads together with the next one.
        {QStringLiteral("iPhoneを買った"), QStringLiteral("iPhone o katta"),
         QStringLiteral("iPhone を かった")},
        {QStringLiteral("ちょっと待って"), QStringLiteral("chotto matte"), QStringLiteral("ちょっと まって")},
        {QStringLiteral("あっ"), QStringLiteral("a"), QStringLiteral("あっ")},
        // Words without a reading keep their own text.
        {QStringLiteral("Apple 123"), QStringLiteral("Apple 123"), QStringLiteral("Apple 123")},
        {QStringLiteral("1、2"), QStringLiteral("1 、 2"), QStringLiteral("1 、 2")},
        {QStringLiteral("今日は\n明日"), QStringLiteral("kyō wa ashita"), QStringLiteral("きょう は あした")},
        {QString(), QString(), QString()},
        {QStringLiteral(" \n\u3000 "), QString(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(romaji(c.text), c.romaji) << c.text.toStdString();
        EXPECT_EQ(hiragana(c.text), c.hiragana) << c.text.toStdString();
    }
}

TEST(ReadingServiceTest, GivesTheSameReadingsFromManyThreads)
{
    const QString text = QStringLiteral("私は東京でコーヒーを飲みました。");
    const QString expectedRomaji = romaji(text);
    const QString expectedHiragana = hiragana(text);
    std::vector<std::thread> threads;
    std::vector<int> mismatches(8, 0);
    for (std::size_t i = 0; i < mismatches.size(); ++i) {
        threads.emplace_back([&, i] {
            for (int round = 0; round < 50; ++round) {
                if (romaji(text) != expectedRomaji || hiragana(text) != expectedHiragana)
                    ++mismatches[i];
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(8, 0));
}

// Answers fixed tokens, so the joining rules can be checked without a dictionary.
class FixedTokenizer final : public quenza::JapaneseTokenizer {
public:
    explicit FixedTokenizer(QList<JapaneseToken> tokens) : m_tokens(std::move(tokens)) {}
    QList<JapaneseToken> tokenize(const QString&) const override { return m_tokens; }

private:
    QList<JapaneseToken> m_tokens;
};

TEST(ReadingServiceTest, TokensWithoutReadingKeepTheirText)
{
    const FixedTokenizer tokenizer({
        {QStringLiteral("猫"), QStringLiteral("ネコ"), QStringLiteral("ネコ")},
        {QStringLiteral("?!"), QString(), QString()},
        {QStringLiteral("ｶﾞ"), QString(), QString()},
        {QStringLiteral("犬"), QStringLiteral("イヌ"), QStringLiteral("イヌ")},
    });
    EXPECT_EQ(transcribe(QStringLiteral("x"), false, &tokenizer), QStringLiteral("neko ?! ｶﾞ inu"));
    EXPECT_EQ(transcribe(QStringLiteral("x"), true, &tokenizer), QStringLiteral("ねこ ?! ｶﾞ いぬ"));
}

TEST(ReadingServiceTest, WithoutTokensTheTrimmedTextComesBack)
{
    const FixedTokenizer silent({});
    EXPECT_EQ(transcribe(QStringLiteral(" 今日は "), false, &silent), QStringLiteral("今日は"));
    EXPECT_EQ(transcribe(QStringLiteral(" 今日は "), true, nullptr), QStringLiteral("今日は"));
}

TEST(MecabTokenizerTest, MissingOrBrokenDictionaryOrModuleOpensNothing)
{
    MecabModule module;
    EXPECT_EQ(module.open(QStringLiteral("/nonexistent/ipadic")), nullptr);
    EXPECT_EQ(MecabModule(QStringLiteral("/nonexistent/modules")).open(MecabModule::ipadicFolder()), nullptr);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"sys.dic", "matrix.bin", "char.bin", "unk.dic", "dicrc"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a dictionary");
    }
    EXPECT_EQ(module.open(folder.path()), nullptr);
}

TEST(MecabTokenizerTest, GivesReadingAndPronunciation)
{
    const auto tokenizer = MecabModule().open(MecabModule::ipadicFolder());
    ASSERT_NE(tokenizer, nullptr);
    const QList<JapaneseToken> expected{
        {QStringLiteral("今日"), QStringLiteral("キョウ"), QStringLiteral("キョー")},
        {QStringLiteral("は"), QStringLiteral("ハ"), QStringLiteral("ワ")},
        {QStringLiteral("。"), QString(), QString()},
        {QStringLiteral("Qt"), QString(), QString()},
    };
    EXPECT_EQ(tokenizer->tokenize(QStringLiteral("今日は。 Qt")), expected);
}

TEST(LoadableModuleTest, AMissingFunctionOrModuleGivesNoFunction)
{
    LoadableModule mecab(QStringLiteral("mecab"));
    EXPECT_EQ(mecab.function<void()>("noSuchFunction"), nullptr);
    // A wrong name does not spoil the module for the right one.
    EXPECT_NE(mecab.function<void()>("quenzaOpenMecabTokenizer"), nullptr);

    LoadableModule missing(QStringLiteral("mecab"), QStringLiteral("/nonexistent/modules"));
    EXPECT_EQ(missing.function<void()>("quenzaOpenMecabTokenizer"), nullptr);
    EXPECT_EQ(missing.function<void()>("quenzaOpenMecabTokenizer"), nullptr);
}

} // namespace
