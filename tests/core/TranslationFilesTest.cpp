// The shipped translation files, read as the translators left them.
#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The texts of the elements named `element` ("source" or "translation"), in file order.
QStringList texts(const QString& fileName, QStringView element)
{
    QFile file(qEnvironmentVariable("QUENZA_SOURCE_DIR") + QStringLiteral("/i18n/") + fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
    QStringList found;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element)
            found.append(reader.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    EXPECT_FALSE(reader.hasError()) << qPrintable(reader.errorString());
    return found;
}

} // namespace

// English quotes with the ASCII mark, not with the Chinese or typographic ones.
TEST(TranslationFiles, EnglishTextsQuoteWithAsciiMarks)
{
    const QStringList english = texts(QStringLiteral("quenza_en.ts"), u"translation");
    ASSERT_GT(english.size(), 100);
    for (const QString& text : english)
        for (const QChar mark : {u'“', u'”', u'「', u'」', u'『', u'』'})
            EXPECT_FALSE(text.contains(mark)) << qPrintable(text);
}

// A source text altered in one file no longer finds its translation there.
TEST(TranslationFiles, EveryFileTranslatesTheSameSourceTexts)
{
    const QStringList english = texts(QStringLiteral("quenza_en.ts"), u"source");
    ASSERT_GT(english.size(), 100);
    for (const char* other : {"quenza_ja.ts", "quenza_zh_TW.ts"}) {
        const QStringList theirs = texts(QString::fromLatin1(other), u"source");
        for (const QString& text : english)
            EXPECT_TRUE(theirs.contains(text)) << other << " lacks " << qPrintable(text);
        for (const QString& text : theirs)
            EXPECT_TRUE(english.contains(text)) << "quenza_en.ts lacks " << qPrintable(text);
        EXPECT_EQ(theirs.size(), english.size()) << other;
    }
}
