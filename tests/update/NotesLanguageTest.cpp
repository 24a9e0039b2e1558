// The release notes are shown in the interface language chosen in the settings.
#include "update/AppcastParser.h"
#include "update/PreferredLocalization.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace quenza;

namespace {

// Sets the process locale for the life of the object.
class ScopedLocale {
public:
    explicit ScopedLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~ScopedLocale() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

QString notesOfTheOnlyItem(const QString& interfaceLanguage)
{
    const QByteArray document =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<rss version=\"2.0\" xmlns:sparkle=\"https://quenza.app/xml-namespaces/update\"><channel><item>"
        "<title>2.0</title>"
        "<sparkle:releaseNotesLink>https://quenza.app/n/en.html</sparkle:releaseNotesLink>"
        "<sparkle:releaseNotesLink xml:lang=\"zh-Hans\">https://quenza.app/n/zh-Hans.html</sparkle:releaseNotesLink>"
        "<sparkle:releaseNotesLink xml:lang=\"zh-Hant\">https://quenza.app/n/zh-Hant.html</sparkle:releaseNotesLink>"
        "<sparkle:releaseNotesLink xml:lang=\"ja\">https://quenza.app/n/ja.html</sparkle:releaseNotesLink>"
        "</item></channel></rss>";
    AppcastParser parser(AppcastParser::defaultPreferredLanguages(interfaceLanguage));
    parser.parse(document);
    if (parser.entries().size() != 1 || !parser.entries().first().notesURL)
        return {};
    return parser.entries().first().notesURL->fileName();
}

TEST(ReleaseNotesLanguage, FollowsTheInterfaceLanguageBeforeTheSystems)
{
    const ScopedLocale german(QStringLiteral("de_DE"));
    const struct {
        const char* interfaceLanguage;
        const char* page;
    } cases[] = {
        {"ja", "ja.html"},
        {"zh-Hant", "zh-Hant.html"},
        {"zh-Hans", "zh-Hans.html"},
        {"en", "en.html"},
        // The system's German has no page: the English one.
        {"system", "en.html"},
        {"", "en.html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(notesOfTheOnlyItem(QString::fromUtf8(c.interfaceLanguage)), QString::fromUtf8(c.page))
            << c.interfaceLanguage;

    const ScopedLocale japanese(QStringLiteral("ja_JP"));
    EXPECT_EQ(notesOfTheOnlyItem(QStringLiteral("system")), QStringLiteral("ja.html"));
    EXPECT_EQ(notesOfTheOnlyItem(QStringLiteral("zh-Hans")), QStringLiteral("zh-Hans.html"));
}

TEST(ReleaseNotesLanguage, TheChosenLanguageComesFirstAndOnlyOnce)
{
    const QStringList system{QStringLiteral("ja-JP"), QStringLiteral("en")};
    EXPECT_EQ(PreferredLocalization::preferredLanguages(QStringLiteral("en"), system),
              (QStringList{QStringLiteral("en"), QStringLiteral("ja-JP")}));
    EXPECT_EQ(PreferredLocalization::preferredLanguages(QStringLiteral("system"), system), system);
}

} // namespace
