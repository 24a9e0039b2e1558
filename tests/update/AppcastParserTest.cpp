#include "update/AppcastParser.h"
#include "update/PreferredLocalization.h"

#include <QSet>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace quenza;

namespace {

const QStringList english{QStringLiteral("en-US"), QStringLiteral("en")};

QList<AppcastEntry> parse(const QString& document, const QStringList& languages = english)
{
    AppcastParser parser(languages);
    parser.parse(document.toUtf8());
    return parser.entries();
}

// A feed around the given items, with the framework namespace declared.
QString feed(const QString& items)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                          "<rss version=\"2.0\" xmlns:sparkle=\"https://quenza.app/xml-namespaces/update\">"
                          "<channel><title>Quenza</title>%1</channel></rss>")
        .arg(items);
}

QStringList versions(const QList<AppcastEntry>& entries)
{
    QStringList result;
    for (const AppcastEntry& entry : entries)
        result.append(entry.version);
    return result;
}

} // namespace

TEST(AppcastParser, VersionOfAnItem)
{
    const struct {
        const char* name;
        QString item;
        QString version;
    } cases[] = {
        {"element wins over an earlier enclosure",
         QStringLiteral("<title>Version 2.3</title><enclosure url=\"u\" sparkle:shortVersionString=\"2.3\"/>"
                        "<sparkle:shortVersionString>2.3.1</sparkle:shortVersionString>"),
         QStringLiteral("2.3.1")},
        {"element wins over a later enclosure",
         QStringLiteral(
             "<title>Version 2.3</title><sparkle:shortVersionString>2.3.1</sparkle:shortVersionString>"
             "<enclosure url=\"u\" sparkle:shortVersionString=\"2.3\"/>"),
         QStringLiteral("2.3.1")},
        {"prefixed attribute first",
         QStringLiteral(
             "<title>T</title><enclosure shortVersionString=\"bare\" sparkle:shortVersionString=\"pre\"/>"),
         QStringLiteral("pre")},
        {"bare attribute", QStringLiteral("<title>T</title><enclosure shortVersionString=\"1.4\"/>"),
         QStringLiteral("1.4")},
        {"bare element", QStringLiteral("<title>T</title><shortVersionString>1.5</shortVersionString>"),
         QStringLiteral("1.5")},
        {"first enclosure with a version stays",
         QStringLiteral(
             "<enclosure sparkle:shortVersionString=\"1\"/><enclosure sparkle:shortVersionString=\"2\"/>"),
         QStringLiteral("1")},
        {"enclosure without version leaves room for the next",
         QStringLiteral("<enclosure url=\"u\"/><enclosure sparkle:shortVersionString=\"2\"/>"),
         QStringLiteral("2")},
        {"title when neither", QStringLiteral("<title>Version 2.3</title>"), QStringLiteral("Version 2.3")},
        {"title when the element is empty",
         QStringLiteral(
             "<title>Version 2.3</title><sparkle:shortVersionString> </sparkle:shortVersionString>"),
         QStringLiteral("Version 2.3")},
        {"another prefix is not the framework's",
         QStringLiteral("<title>T</title><other:shortVersionString>9</other:shortVersionString>"
                        "<enclosure other:shortVersionString=\"8\"/>"),
         QStringLiteral("T")},
        {"names are case-sensitive",
         QStringLiteral(
             "<Title>X</Title><title>T</title><sparkle:ShortVersionString>9</sparkle:ShortVersionString>"),
         QStringLiteral("T")},
        {"texts are trimmed, inner spaces kept", QStringLiteral("<title>\n   Version  2.3 \t\n</title>"),
         QStringLiteral("Version  2.3")},
        {"entities are resolved", QStringLiteral("<title>A &amp; B &#x4E2D;</title>"),
         QStringLiteral("A & B 中")},
        {"CDATA is not collected", QStringLiteral("<title><![CDATA[Version 9]]></title>"), QString()},
        {"nothing", QStringLiteral("<description>d</description>"), QString()},
    };
    for (const auto& c : cases) {
        const QList<AppcastEntry> entries = parse(feed(QStringLiteral("<item>%1</item>").arg(c.item)));
        ASSERT_EQ(entries.size(), 1) << c.name;
        EXPECT_EQ(entries[0].version, c.version) << c.name;
    }
}

TEST(AppcastParser, PrefixNeedsNoNamespaceDeclaration)
{
    const QList<AppcastEntry> entries = parse(
        QStringLiteral("<rss><channel><item><sparkle:shortVersionString>3.0</sparkle:shortVersionString>"
                       "<sparkle:releaseNotesLink>https://quenza.app/n/3.0.html</sparkle:releaseNotesLink>"
                       "</item></channel></rss>"));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].version, QStringLiteral("3.0"));
    EXPECT_EQ(entries[0].notesURL, QUrl(QStringLiteral("https://quenza.app/n/3.0.html")));
}

TEST(AppcastParser, DateIsKeptAsWritten)
{
    const QList<AppcastEntry> entries = parse(feed(
        QStringLiteral("<item><title>1.0</title><pubDate>\n Tue, 10 Jun 2025 09:30:00 +0800 </pubDate></item>"
                       "<item><title>0.9</title></item>")));
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].date, QStringLiteral("Tue, 10 Jun 2025 09:30:00 +0800"));
    EXPECT_EQ(entries[1].date, QString());
}

TEST(AppcastParser, DocumentsAndTheirEntries)
{
    const QString item = QStringLiteral("<item><title>%1</title></item>");
    const struct {
        const char* name;
        QString document;
        QStringList versions;
    } cases[] = {
        {"items in document order",
         feed(item.arg(3) + item.arg(2) + item.arg(1)),
         {QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}},
        {"cut inside the second item",
         feed(item.arg(3)).section(QStringLiteral("</channel>"), 0, 0) + QStringLiteral("<item><title>2</ti"),
         {QStringLiteral("3")}},
        {"malformed after the first item",
         feed(item.arg(3) + QStringLiteral("<item><title>2</item>") + item.arg(1)),
         {QStringLiteral("3")}},
        {"not RSS", QStringLiteral("<html><body><p>hello</p></body></html>"), {}},
        {"not XML", QStringLiteral("{\"items\": []}"), {}},
        {"empty", QString(), {}},
        {"channel title and a link outside an item change nothing",
         feed(QStringLiteral("<sparkle:releaseNotesLink>https://x/</sparkle:releaseNotesLink>") +
              item.arg(1) + QStringLiteral("<title>channel</title>")),
         {QStringLiteral("1")}},
        {"comments and processing instructions are skipped",
         feed(QStringLiteral("<item><title>1<!-- no -->.0<?pi x?></title></item>")),
         {QStringLiteral("1.0")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(versions(parse(c.document)), c.versions) << c.name;
}

TEST(AppcastParser, EveryEntryGetsANewId)
{
    const QString document =
        feed(QStringLiteral("<item><title>1</title></item><item><title>1</title></item>"));
    const QList<AppcastEntry> first = parse(document);
    const QList<AppcastEntry> second = parse(document);
    ASSERT_EQ(first.size(), 2);
    ASSERT_EQ(second.size(), 2);
    const QSet<QUuid> ids{first[0].id, first[1].id, second[0].id, second[1].id};
    EXPECT_EQ(ids.size(), 4);
    EXPECT_FALSE(ids.contains(QUuid()));
    EXPECT_NE(first[0], second[0]);
}

TEST(AppcastParser, NotesLinkForTheUsersLanguage)
{
    const QString links = QStringLiteral(
        "<item><title>1</title>"
        "<sparkle:releaseNotesLink>\n  https://quenza.app/notes/a.html\n</sparkle:releaseNotesLink>"
        "<sparkle:releaseNotesLink "
        "xml:lang=\"zh-Hans\">https://quenza.app/notes/b.html</sparkle:releaseNotesLink>"
        "<releaseNotesLink xml:lang=\"ja\">https://quenza.app/notes/c.html</releaseNotesLink>"
        "</item>");
    const struct {
        QStringList languages;
        const char* page;
    } cases[] = {
        {{QStringLiteral("ja-JP"), QStringLiteral("ja")}, "c"},
        {{QStringLiteral("zh-Hans-CN"), QStringLiteral("zh-CN"), QStringLiteral("zh")}, "b"},
        {{QStringLiteral("zh-CN")}, "b"},
        {{QStringLiteral("en-US"), QStringLiteral("en")}, "a"},
        {{QStringLiteral("fr-FR"), QStringLiteral("fr")}, "a"},
        {{QStringLiteral("zh-Hant-TW"), QStringLiteral("zh-TW")}, "a"},
        {{QStringLiteral("fr-FR"), QStringLiteral("ja-JP")}, "c"},
        {{}, "a"},
    };
    for (const auto& c : cases) {
        const QList<AppcastEntry> entries = parse(feed(links), c.languages);
        ASSERT_EQ(entries.size(), 1);
        EXPECT_EQ(entries[0].notesURL,
                  QUrl(QStringLiteral("https://quenza.app/notes/%1.html").arg(QLatin1String(c.page))))
            << qPrintable(c.languages.join(u','));
    }
}

TEST(AppcastParser, BestNotesUrlChoice)
{
    using Link = AppcastParser::NoteLink;
    const QStringList japanese{QStringLiteral("ja-JP")};
    const QStringList french{QStringLiteral("fr-FR")};
    const struct {
        const char* name;
        QList<Link> links;
        QStringList languages;
        std::optional<QString> url;
    } cases[] = {
        {"no links", {}, japanese, std::nullopt},
        {"first of the same language",
         {{QStringLiteral("ja"), QStringLiteral("https://x/1")},
          {QStringLiteral("ja"), QStringLiteral("https://x/2")}},
         japanese,
         QStringLiteral("https://x/1")},
        {"an explicit en and an empty language count alike",
         {{QStringLiteral("en"), QStringLiteral("https://x/en")},
          {QString(), QStringLiteral("https://x/any")}},
         french,
         QStringLiteral("https://x/en")},
        {"no English and no match: the first link",
         {{QStringLiteral("de"), QStringLiteral("https://x/de")},
          {QStringLiteral("ja"), QStringLiteral("https://x/ja")}},
         french,
         QStringLiteral("https://x/de")},
        {"a regional page for a regional user",
         {{QStringLiteral("en-GB"), QStringLiteral("https://x/gb")},
          {QStringLiteral("en-US"), QStringLiteral("https://x/us")}},
         {QStringLiteral("en-US")},
         QStringLiteral("https://x/us")},
        {"a chosen link that is not a URL gives none",
         {{QStringLiteral("ja"), QStringLiteral("https://x/a b")},
          {QString(), QStringLiteral("https://x/ok")}},
         japanese,
         std::nullopt},
        {"a relative link is a URL",
         {{QString(), QStringLiteral("notes/1.html")}},
         japanese,
         QStringLiteral("notes/1.html")},
    };
    for (const auto& c : cases) {
        const std::optional<QUrl> url = AppcastParser::bestNotesURL(c.links, c.languages);
        EXPECT_EQ(url.has_value(), c.url.has_value()) << c.name;
        if (url && c.url) {
            EXPECT_EQ(url->toString(), *c.url) << c.name;
        }
    }
}

TEST(PreferredLocalization, MatchesTheFirstPreferredLanguageThatIsAvailable)
{
    const QStringList available{QStringLiteral("en"), QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"),
                                QStringLiteral("ja")};
    const struct {
        QStringList preferred;
        const char* chosen;
    } cases[] = {
        {{QStringLiteral("ja_JP")}, "ja"},
        {{QStringLiteral("zh-Hant-HK")}, "zh-Hant"},
        {{QStringLiteral("zh-TW")}, "zh-Hant"},
        {{QStringLiteral("zh")}, "zh-Hans"},
        {{QStringLiteral("EN-us")}, "en"},
        {{QStringLiteral("ko-KR"), QStringLiteral("ja-JP")}, "ja"},
        {{QStringLiteral("ko-KR")}, ""},
        {{QStringLiteral("C")}, ""},
        {{QString()}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PreferredLocalization::choose(available, c.preferred), QString::fromLatin1(c.chosen))
            << qPrintable(c.preferred.join(u','));
    EXPECT_EQ(PreferredLocalization::choose({QStringLiteral("xx-private")}, {QStringLiteral("XX-Private")}),
              QStringLiteral("xx-private"));
}
