#include "support/QtPrinters.h"
#include "support/TextImage.h"
#include "system/OCRService.h"
#include "system/linux/TesseractModuleRecognizer.h"
#include "system/linux/tesseract/TesseractTextRecognizer.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace quenza;

namespace {

// A region dragged a little too wide: the snippet inside bands of another colour, on the given sides.
QImage framed(const QImage& snippet, QMargins band, QColor bandColor)
{
    QImage image(snippet.size().grownBy(band), QImage::Format_RGB32);
    image.fill(bandColor);
    QPainter(&image).drawImage(band.left(), band.top(), snippet);
    return image;
}

TEST(TesseractTextRecognizer, LanguageNames)
{
    EXPECT_EQ(TesseractTextRecognizer::tesseractLanguages(OCRService::recognitionLanguages()),
              QStringLiteral("jpn+chi_sim+chi_tra+eng"));
    EXPECT_EQ(TesseractTextRecognizer::tesseractLanguages({QStringLiteral("fr-FR")}), QStringLiteral("eng"));
}

TEST(TesseractTextRecognizer, SpacesBetweenIdeographsGo)
{
    const std::pair<const char*, const char*> cases[] = {
        {"日 本 語 の テ キ ス ト", "日本語のテキスト"},
        {"Hello World", "Hello World"},
        {"東京 Tower の 夜", "東京 Tower の夜"},
        {"中 文 。 好", "中文。好"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(TesseractTextRecognizer::withoutSpacesBetweenIdeographs(QString::fromUtf8(in)),
                  QString::fromUtf8(out));
}

TEST(TesseractTextRecognizer, LightTextOnDarkIsInverted)
{
    const QImage dark = TesseractTextRecognizer::prepared(
        textImage({QStringLiteral("Hello")}, {200, 50}, Qt::white, Qt::black));
    const QImage light = TesseractTextRecognizer::prepared(textImage({QStringLiteral("Hello")}, {200, 50}));
    EXPECT_EQ(dark.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(dark.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(light.pixelColor(1, 1), QColor(Qt::white));
}

TEST(TesseractTextRecognizer, BandsAlongTheEdgesAreCutAway)
{
    const QImage word = textImage({QStringLiteral("Hello")}, {600, 120});
    const QImage prepared =
        TesseractTextRecognizer::prepared(framed(word, QMargins(24, 24, 24, 24), Qt::black));
    EXPECT_LT(prepared.width(), word.width());
    EXPECT_LT(prepared.height(), word.height());
    EXPECT_EQ(prepared.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(prepared.pixelColor(prepared.width() - 1, prepared.height() - 1), QColor(Qt::white));
    // Nothing but a frame and its ground: no text to look for.
    EXPECT_TRUE(TesseractTextRecognizer::prepared(framed(textImage({}), QMargins(24, 24, 24, 24), Qt::black))
                    .isNull());
}

TEST(TesseractModuleRecognizer, WithoutItsModuleRecognizesNothing)
{
    TesseractModuleRecognizer recognizer(QStringLiteral("/nonexistent/modules"));
    const QImage hello = textImage({QStringLiteral("Hello")}, {200, 50});
    EXPECT_EQ(recognizer.recognizeLines(hello, {QStringLiteral("en-US")}), QStringList());
    // The missing module is not looked for again and again.
    EXPECT_EQ(recognizer.recognizeLines(hello, {QStringLiteral("en-US")}), QStringList());
}

class TesseractEngine : public testing::Test {
protected:
    // One engine for the suite, from the module as in the program: loading it is the slow part.
    static void SetUpTestSuite()
    {
        s_service = std::make_unique<OCRService>(nullptr, std::make_shared<TesseractModuleRecognizer>());
    }
    static void TearDownTestSuite() { s_service.reset(); }
    static OCRService& service() { return *s_service; }

    static inline std::unique_ptr<OCRService> s_service;
};

class RenderedText : public TesseractEngine, public testing::WithParamInterface<std::pair<QColor, QColor>> {};

TEST_P(RenderedText, AJapaneseLineAboveAnEnglishLineGivesTwoLinesInOrder)
{
    const auto [ink, ground] = GetParam();
    const std::optional<QString> text = service().recognize(textImage(
        {QStringLiteral("日本語のテキスト"), QStringLiteral("Hello World")}, {800, 200}, ink, ground));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, QStringLiteral("日本語のテキスト\nHello World"));
}

TEST_P(RenderedText, AnEmptyImageGivesNone)
{
    const auto [ink, ground] = GetParam();
    EXPECT_EQ(service().recognize(textImage({}, {800, 200}, ink, ground)), std::nullopt);
}

TEST_F(TesseractEngine, ASnippetInsideAFrameOrOnADarkGroundReads)
{
    const QColor frame(40, 40, 40);
    const QColor darkInk(220, 220, 220);
    const QColor darkGround(30, 30, 30);
    const QString twoLines = QStringLiteral("日本語のテキスト\nHello World");
    const QImage lightSnippet = textImage(twoLines.split(u'\n'), {600, 200});
    const QImage darkSnippet = textImage(twoLines.split(u'\n'), {600, 200}, darkInk, darkGround);
    // A short word inside a frame is where Tesseract found nothing at all.
    const QImage lightWord = textImage({QStringLiteral("Hello")}, {600, 120});
    const QImage darkWord = textImage({QStringLiteral("Hello")}, {600, 120}, darkInk, darkGround);
    const struct {
        const char* name;
        QImage image;
        QString text;
    } cases[] = {
        {"frame on every side", framed(lightSnippet, QMargins(24, 24, 24, 24), frame), twoLines},
        {"thin black frame", framed(lightSnippet, QMargins(2, 2, 2, 2), Qt::black), twoLines},
        {"frame on the left", framed(lightSnippet, QMargins(30, 0, 0, 0), frame), twoLines},
        {"frame on the top", framed(lightSnippet, QMargins(0, 60, 0, 0), frame), twoLines},
        {"frame on the top and the right", framed(lightSnippet, QMargins(0, 20, 40, 0), frame), twoLines},
        {"thick frame on three sides", framed(lightSnippet, QMargins(80, 60, 80, 0), frame), twoLines},
        {"word in a frame", framed(lightWord, QMargins(8, 8, 8, 8), frame), QStringLiteral("Hello")},
        {"word in a thick black frame", framed(lightWord, QMargins(24, 24, 24, 24), Qt::black),
         QStringLiteral("Hello")},
        {"word beside a toolbar edge", framed(lightWord, QMargins(0, 40, 0, 0), frame),
         QStringLiteral("Hello")},
        {"light text on dark", darkSnippet, twoLines},
        {"light text on dark inside a black frame", framed(darkSnippet, QMargins(16, 16, 16, 16), Qt::black),
         twoLines},
        {"light text on dark beside a light window", framed(darkSnippet, QMargins(0, 0, 40, 20), Qt::white),
         twoLines},
        {"light word on dark inside a black frame", framed(darkWord, QMargins(8, 8, 8, 8), Qt::black),
         QStringLiteral("Hello")},
    };
    for (const auto& [name, image, text] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(service().recognize(image), text);
    }
}

INSTANTIATE_TEST_SUITE_P(Tesseract, RenderedText,
                         testing::Values(std::pair(QColor(Qt::black), QColor(Qt::white)),
                                         std::pair(QColor(Qt::white), QColor(30, 30, 30))));

} // namespace
