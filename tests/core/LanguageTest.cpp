#include "core/Language.h"
#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

using quenza::Language;

TEST(Language, RawValuesRoundTripAndAreCaseSensitive)
{
    for (Language language : Language::allCases())
        EXPECT_EQ(Language::fromRawValue(language.rawValue()), language);
    EXPECT_EQ(Language::fromRawValue(u"auto"), Language(Language::Auto));
    EXPECT_FALSE(Language::fromRawValue(u"Chinese").has_value());
    EXPECT_FALSE(Language::fromRawValue(u"").has_value());
}

TEST(Language, CasesKeepTheirOrderAndRawValues)
{
    const QStringList rawValues{QStringLiteral("chinese"),
                                QStringLiteral("japanese"),
                                QStringLiteral("english"),
                                QStringLiteral("korean"),
                                QStringLiteral("traditionalChinese"),
                                QStringLiteral("cantonese"),
                                QStringLiteral("auto"),
                                QStringLiteral("romaji"),
                                QStringLiteral("hiragana")};
    QStringList actual;
    for (Language language : Language::allCases()) {
        actual.append(language.rawValue());
        EXPECT_EQ(language.id(), language.rawValue());
    }
    EXPECT_EQ(actual, rawValues);
    EXPECT_FALSE(Language::fromRawValue(u"Auto").has_value());
    EXPECT_FALSE(Language::fromRawValue(u" chinese").has_value());
}

TEST(Language, PromptNames)
{
    using L = Language;
    const struct {
        Language language;
        QString promptName;
    } cases[] = {
        {L::chinese, QStringLiteral("中文")},
        {L::japanese, QStringLiteral("日语")},
        {L::english, QStringLiteral("英语")},
        {L::korean, QStringLiteral("韩语")},
        {L::traditionalChinese, QStringLiteral("繁体中文")},
        {L::cantonese, QStringLiteral("粤语")},
        // A custom service asked for romaji gets the reading, not a Chinese translation.
        {L::romaji, QStringLiteral("罗马字（日语读音的拉丁字母转写）")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.language.promptName(), c.promptName) << c.language.rawValue().toStdString();
}

TEST(Language, SelectableTargets)
{
    using L = Language;
    const QList<Language> fromJapanese{L::chinese, L::traditionalChinese, L::cantonese, L::korean, L::english,
                                       L::romaji};
    EXPECT_EQ(L::selectable(), (QList<Language>{L::chinese, L::traditionalChinese, L::cantonese, L::japanese,
                                                L::korean, L::english}));
    const QList<Language> fromChinese{L::traditionalChinese, L::cantonese, L::japanese, L::korean,
                                      L::english};
    EXPECT_EQ(L::selectableTargets(L::japanese), fromJapanese);
    EXPECT_EQ(L::selectableTargets(L::chinese), fromChinese);
    EXPECT_EQ(L::selectableTargets(L::Auto), L::selectable());
    EXPECT_EQ(L::selectableTargets(L::hiragana), L::selectable());
}

TEST(Language, DisplayNameFollowsTheInterfaceLanguage)
{
    EXPECT_EQ(Language(Language::korean).displayName(), QStringLiteral("韩语"));
    ASSERT_TRUE(quenza::Translations::install(*QCoreApplication::instance(), QStringLiteral("en")));
    EXPECT_EQ(Language(Language::korean).displayName(), QStringLiteral("Korean"));
    EXPECT_EQ(Language(Language::english).displayName(), QStringLiteral("English"));
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(translator);
}
