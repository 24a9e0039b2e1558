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

TEST(Language, SelectableTargets)
{
    using L = Language;
    const QList<Language> fromJapanese{L::chinese, L::traditionalChinese, L::cantonese, L::korean, L::english,
                                       L::romaji};
    const QList<Language> fromChinese{L::traditionalChinese, L::cantonese, L::japanese, L::korean, L::english};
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
