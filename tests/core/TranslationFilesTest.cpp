// The shipped translation files, read as the translators left them.
#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

QStringList translations(const QString& fileName)
{
    QFile file(qEnvironmentVariable("QUENZA_SOURCE_DIR") + QStringLiteral("/i18n/") + fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
    QStringList texts;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"translation")
            texts.append(reader.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    EXPECT_FALSE(reader.hasError()) << qPrintable(reader.errorString());
    return texts;
}

} // namespace

// English quotes with the ASCII mark, not with the Chinese or typographic ones.
TEST(TranslationFiles, EnglishTextsQuoteWithAsciiMarks)
{
    const QStringList texts = translations(QStringLiteral("quenza_en.ts"));
    ASSERT_GT(texts.size(), 100);
    for (const QString& text : texts)
        for (const QChar mark : {u'“', u'”', u'「', u'」', u'『', u'』'})
            EXPECT_FALSE(text.contains(mark)) << qPrintable(text);
}
