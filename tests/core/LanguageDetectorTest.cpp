#include "core/LanguageDetector.h"
#include "core/Cld2LanguageRecognizer.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quenza {

void PrintTo(Language language, std::ostream* os)
{
    *os << language.rawValue().toStdString();
}

} // namespace quenza

namespace {

using quenza::Language;
using quenza::LanguageDetector::containsKana;
using quenza::LanguageDetector::detect;
using quenza::LanguageDetector::target;
using L = Language;

// Answers a fixed code and remembers what it was asked.
class FixedRecognizer final : public quenza::LanguageRecognizer {
public:
    explicit FixedRecognizer(std::optional<QString> code) : m_code(std::move(code)) {}

    std::optional<QString> dominantLanguage(const QString& text) const override
    {
        m_asked = text;
        return m_code;
    }

    mutable std::optional<QString> m_asked;

private:
    std::optional<QString> m_code;
};

struct FixedCase {
    const char* name;
    const char16_t* text;
    std::optional<const char*> code;
    Language expected;
};

std::ostream& operator<<(std::ostream& os, const FixedCase& c)
{
    return os << c.name;
}

class DetectWithFixedRecognizer : public testing::TestWithParam<FixedCase> {};

TEST_P(DetectWithFixedRecognizer, FollowsTheClassOrderAndThresholds)
{
    const FixedCase& c = GetParam();
    const FixedRecognizer recognizer(c.code ? std::optional(QString::fromLatin1(*c.code)) : std::nullopt);
    EXPECT_EQ(detect(QString::fromUtf16(c.text), recognizer), c.expected);
}

constexpr auto none = std::nullopt;

// The Han texts below hold no marker unless their name says so.
INSTANTIATE_TEST_SUITE_P(
    Cases, DetectWithFixedRecognizer,
    testing::Values(
        // Nothing left after trimming.
        FixedCase{"empty", u"", "en", L::chinese},
        FixedCase{"blanks_and_line_breaks", u" \t\r\n\u3000\u2029 ", "en", L::chinese},
        // Kana and Hangul decide before the recognizer.
        FixedCase{"one_hiragana_among_han", u"漢字と漢字", "zh-Hant", L::japanese},
        FixedCase{"hiragana_beats_hangul", u"한국어 です", "ko", L::japanese},
        FixedCase{"one_hangul_syllable", u"韓国 한", "ja", L::korean},
        FixedCase{"hangul_jamo", u"\u1100", none, L::korean},
        FixedCase{"hangul_compatibility_jamo", u"\u3131", none, L::korean},
        FixedCase{"katakana_only", u"カタカナ", "en", L::japanese},
        FixedCase{"half_width_katakana", u"\uFF71\uFF72", "en", L::japanese},
        FixedCase{"katakana_middle_dot_and_latin", u"Web・API", "en", L::japanese},
        // No Han: the recognizer's code decides.
        FixedCase{"no_code_with_latin", u"ok", none, L::english},
        FixedCase{"no_code_digits_and_symbols", u"12345 + 678 = ?", none, L::chinese},
        FixedCase{"zh_Hant_without_han", u"abc", "zh-Hant", L::traditionalChinese},
        FixedCase{"zh_Hans_without_han", u"abc", "zh-Hans", L::chinese},
        FixedCase{"ja_without_han", u"abc", "ja", L::japanese},
        FixedCase{"ko_without_han", u"abc", "ko", L::korean},
        FixedCase{"en_without_latin", u"123", "en", L::english},
        FixedCase{"other_code_with_latin", u"Bonjour", "fr", L::english},
        FixedCase{"other_code_without_ascii_letters", u"¿¡ é", "fr", L::chinese},
        FixedCase{"full_width_letters_are_not_latin", u"ＡＢＣ", "de", L::chinese},
        FixedCase{"bare_zh_is_another_code", u"abc", "zh", L::english},
        // Han present: markers, then the recognizer; kanji with katakana but no hiragana come here too.
        FixedCase{"kanji_and_katakana", u"东京タワー", "ja", L::chinese},
        FixedCase{"two_cantonese_markers", u"佢係我朋友", none, L::cantonese},
        FixedCase{"two_cantonese_and_a_traditional_marker", u"這係唔", "zh-Hans", L::cantonese},
        FixedCase{"same_cantonese_marker_twice", u"係係", none, L::cantonese},
        FixedCase{"cantonese_marker_from_extension_a", u"好㗎㗎", none, L::cantonese},
        FixedCase{"one_cantonese_and_one_traditional_marker", u"係這", "zh-Hans", L::traditionalChinese},
        FixedCase{"one_traditional_marker", u"我们的國", none, L::traditionalChinese},
        FixedCase{"one_cantonese_marker", u"唔好", none, L::chinese},
        FixedCase{"one_cantonese_marker_zh_Hant_7_han", u"唔今天天气很好", "zh-Hant", L::chinese},
        FixedCase{"one_cantonese_marker_zh_Hant_8_han", u"唔今天天气很好吗", "zh-Hant",
                  L::traditionalChinese},
        FixedCase{"zh_Hant_7_han", u"今天天气很好吗", "zh-Hant", L::chinese},
        FixedCase{"zh_Hant_8_han", u"今天天气很好吗呀", "zh-Hant", L::traditionalChinese},
        FixedCase{"zh_Hans_8_han", u"今天天气很好吗呀", "zh-Hans", L::chinese},
        FixedCase{"en_with_han", u"Hello 世界", "en", L::chinese},
        FixedCase{"latin_and_punctuation_do_not_count_as_han", u"Wi-Fi，今天天气很好吗", "zh-Hant",
                  L::chinese},
        FixedCase{"compatibility_ideographs_count_as_han", u"豈更車賈滑串句龜", "zh-Hant",
                  L::traditionalChinese},
        FixedCase{"extension_a_counts_as_han", u"㐀㐁㐂㐃㐄㐅㐆㐇", "zh-Hant", L::traditionalChinese},
        FixedCase{"extension_b_does_not_count_as_han", u"今天天气很好吗𠀀", "zh-Hant", L::chinese},
        // A marker with a combining mark is another character and no marker.
        FixedCase{"marker_with_combining_mark", u"係\u0301唔", none, L::chinese},
        FixedCase{"traditional_marker_with_variation_selector", u"國\uFE00好", none, L::chinese}),
    [](const testing::TestParamInfo<FixedCase>& info) { return std::string(info.param.name); });

TEST(DetectWithFixedRecognizerTest, RecognizerSeesTheTrimmedText)
{
    const FixedRecognizer recognizer(std::nullopt);
    detect(QStringLiteral("\n  Hello there \t"), recognizer);
    EXPECT_EQ(recognizer.m_asked, QStringLiteral("Hello there"));
}

TEST(DetectWithFixedRecognizerTest, LoneSurrogatesAreNotCounted)
{
    const FixedRecognizer recognizer(QStringLiteral("xx"));
    const QString broken = QString(QChar(0xDFFF)) + QChar(0xD800);
    EXPECT_EQ(detect(broken, recognizer), L::chinese);
}

struct RealCase {
    const char* name;
    const char16_t* text;
    Language expected;
};

std::ostream& operator<<(std::ostream& os, const RealCase& c)
{
    return os << c.name;
}

class DetectWithCld2 : public testing::TestWithParam<RealCase> {};

TEST_P(DetectWithCld2, TellsTheLanguagesApart)
{
    EXPECT_EQ(detect(QString::fromUtf16(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DetectWithCld2,
    testing::Values(
        RealCase{"english_sentence", u"The quick brown fox jumps over the lazy dog.", L::english},
        RealCase{"french_sentence", u"Bonjour tout le monde, comment allez-vous aujourd'hui ?", L::english},
        RealCase{"single_english_word", u"Hello", L::english},
        RealCase{"digits_and_symbols", u"12345 + 678 = ?", L::chinese},
        RealCase{"simplified_chinese", u"我们今天去公园散步，天气非常好。", L::chinese},
        RealCase{"traditional_chinese_without_markers", u"醫院裡燈火輝煌，護士忙碌", L::traditionalChinese},
        RealCase{"traditional_chinese_with_markers", u"這個問題很難", L::traditionalChinese},
        RealCase{"cantonese", u"你喺邊度呀？我唔知道", L::cantonese},
        RealCase{"japanese", u"こんにちは、元気ですか", L::japanese},
        RealCase{"korean", u"안녕하세요", L::korean},
        RealCase{"kanji_and_katakana", u"コーヒー牛乳", L::chinese}),
    [](const testing::TestParamInfo<RealCase>& info) { return std::string(info.param.name); });

TEST(Cld2LanguageRecognizerTest, MapsChineseScriptsAndUnreliableAnswers)
{
    const quenza::Cld2LanguageRecognizer recognizer;
    EXPECT_EQ(recognizer.dominantLanguage(QStringLiteral("我们今天去公园散步，天气非常好。")),
              QStringLiteral("zh-Hans"));
    EXPECT_EQ(recognizer.dominantLanguage(QStringLiteral("我們今天去公園散步，天氣非常好。")),
              QStringLiteral("zh-Hant"));
    EXPECT_EQ(recognizer.dominantLanguage(QStringLiteral("Guten Morgen, wie geht es dir heute?")),
              QStringLiteral("de"));
    EXPECT_EQ(recognizer.dominantLanguage(QString()), std::nullopt);
    EXPECT_EQ(recognizer.dominantLanguage(QStringLiteral("12345 + 678 = ?")), std::nullopt);
    EXPECT_EQ(recognizer.dominantLanguage(QString(QChar(0xD800))), std::nullopt);
}

TEST(LanguageDetectorTest, ContainsKana)
{
    const struct {
        QString text;
        bool expected;
    } cases[] = {
        {QString(), false},
        {QStringLiteral("abc 汉字 한"), false},
        {QString(QChar(0x303F)), false},
        {QString(QChar(0x3040)), true},
        {QStringLiteral("汉字あ"), true},
        {QString(QChar(0x30FB)), true},
        {QString(QChar(0x30FF)), true},
        {QString(QChar(0x3100)), false},
        {QString(QChar(0xFF65)), false},
        {QString(QChar(0xFF66)), true},
        {QString(QChar(0xFF71)), true},
        {QString(QChar(0xFF9D)), true},
        {QString(QChar(0xFF9E)), false},
        {QStringLiteral("  カ  "), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(containsKana(c.text), c.expected) << c.text.toStdString();
}

TEST(LanguageDetectorTest, Target)
{
    const struct {
        Language detected, primary, secondary, expected;
    } cases[] = {
        {L::japanese, L::chinese, L::japanese, L::chinese},
        {L::english, L::chinese, L::chinese, L::chinese},
        {L::chinese, L::chinese, L::japanese, L::japanese},
        {L::chinese, L::chinese, L::chinese, L::english},
        {L::korean, L::korean, L::korean, L::chinese},
        {L::english, L::english, L::english, L::chinese},
        {L::traditionalChinese, L::traditionalChinese, L::traditionalChinese, L::chinese},
    };
    for (const auto& c : cases)
        EXPECT_EQ(target(c.detected, c.primary, c.secondary), c.expected)
            << c.detected.rawValue().toStdString() << "," << c.primary.rawValue().toStdString() << ","
            << c.secondary.rawValue().toStdString();
}

} // namespace
