#include "settings/Preferences.h"
#include "settings/InterfaceLanguage.h"

#include <gtest/gtest.h>

using namespace quenza;

namespace {

template <typename Choice> struct ChoiceCase {
    const ChoicePreference<Choice>& preference;
    QString raw;
    Choice expected;
};

template <typename Choice>
void expectValues(const char* name, std::initializer_list<ChoiceCase<Choice>> cases, const QList<Choice>& all)
{
    for (const ChoiceCase<Choice>& c : cases)
        EXPECT_EQ(c.preference.value(c.raw), c.expected) << name << " \"" << c.raw.toStdString() << "\"";
    for (const ChoiceCase<Choice>& c : cases) {
        for (const Choice value : all)
            EXPECT_EQ(c.preference.value(ChoicePreference<Choice>::raw(value)), value)
                << name << " round trip";
    }
}

// Texts read exactly; any other text, also one differing only in letter case, is the default.
TEST(PreferencesTest, ChoiceTextsReadAsTheirValuesOrTheDefault)
{
    using P = ChoicePreference<Language>;
    const P& mine = Preferences::defaultTargetLanguage;
    const P& second = Preferences::secondaryLanguage;
    expectValues<Language>("languages",
                           {{mine, QStringLiteral("english"), Language::english},
                            {mine, QStringLiteral("English"), Language::chinese},
                            {mine, QString(), Language::chinese},
                            {second, QStringLiteral("korean"), Language::korean},
                            {second, QStringLiteral("klingon"), Language::japanese}},
                           Language::allCases());
    expectValues<ThemeMode>("theme",
                            {{Preferences::themeMode, QStringLiteral("dark"), ThemeMode::dark},
                             {Preferences::themeMode, QStringLiteral("Dark"), ThemeMode::system},
                             {Preferences::themeMode, QStringLiteral("light "), ThemeMode::system}},
                            ThemeMode::allCases());
    expectValues<ReadingStyle>("reading",
                               {{Preferences::readingStyle, QStringLiteral("off"), ReadingStyle::off},
                                {Preferences::readingStyle, QStringLiteral("Romaji"), ReadingStyle::hiragana},
                                {Preferences::readingStyle, QStringLiteral("kana"), ReadingStyle::hiragana}},
                               ReadingStyle::allCases());
    expectValues<JapaneseStyle>(
        "japanese",
        {{Preferences::japaneseStyle, QStringLiteral("business"), JapaneseStyle::business},
         {Preferences::japaneseStyle, QString(), JapaneseStyle::normal}},
        JapaneseStyle::allCases());
}

TEST(PreferencesTest, StyleRawTextsAreTheCaseNamesInOrder)
{
    const auto raws = [](const auto& all) {
        QStringList texts;
        for (const auto& value : all)
            texts.append(value.rawValue());
        return texts;
    };
    EXPECT_EQ(raws(ReadingStyle::allCases()),
              (QStringList{QStringLiteral("off"), QStringLiteral("romaji"), QStringLiteral("hiragana")}));
    EXPECT_EQ(raws(JapaneseStyle::allCases()),
              (QStringList{QStringLiteral("normal"), QStringLiteral("polite"), QStringLiteral("business")}));
    EXPECT_EQ(raws(ThemeMode::allCases()),
              (QStringList{QStringLiteral("system"), QStringLiteral("light"), QStringLiteral("dark")}));
}

TEST(InterfaceLanguageTest, PreferenceThenDesktopLanguages)
{
    using InterfaceLanguage::resolve;
    EXPECT_EQ(resolve(QStringLiteral("ja"), {QStringLiteral("en-US")}), QStringLiteral("ja"));
    EXPECT_EQ(resolve(QStringLiteral("zh_TW"), {QStringLiteral("en-US")}), QStringLiteral("zh-Hant"));
    EXPECT_EQ(resolve(QStringLiteral("system"), {QStringLiteral("zh-Hant-TW")}), QStringLiteral("zh-Hant"));
    EXPECT_EQ(resolve(QStringLiteral("system"), {QStringLiteral("zh-CN")}), QStringLiteral("zh-Hans"));
    EXPECT_EQ(resolve(QStringLiteral("system"), {QStringLiteral("de-DE"), QStringLiteral("ja-JP")}),
              QStringLiteral("ja"));
    EXPECT_EQ(resolve(QStringLiteral("system"), {QStringLiteral("de-DE")}), QStringLiteral("en"));
    EXPECT_EQ(resolve(QStringLiteral("klingon"), {}), QStringLiteral("en"));
}

TEST(InterfaceLanguageTest, EveryOfferedLanguageHasItsTranslationFile)
{
    const QList<std::pair<QString, QString>> codes{
        {QStringLiteral("zh-Hans"), QString()},
        {QStringLiteral("zh-Hant"), QStringLiteral("zh_TW")},
        {QStringLiteral("ja"), QStringLiteral("ja")},
        {QStringLiteral("en"), QStringLiteral("en")},
        {QStringLiteral("de"), QString()},
    };
    for (const auto& [tag, code] : codes)
        EXPECT_EQ(InterfaceLanguage::translationCode(tag), code) << tag.toStdString();
    for (const InterfaceLanguage::Offered& language : InterfaceLanguage::offered())
        EXPECT_EQ(InterfaceLanguage::resolve(language.tag.toString(), {}), language.tag)
            << "a pick of the settings window is taken as it is";
}

} // namespace
