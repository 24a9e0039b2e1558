#include "support/TextImage.h"
#include "system/OCRService.h"
#include "system/linux/TesseractTextRecognizer.h"

#include <gtest/gtest.h>

using namespace quenza;

namespace {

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

class RenderedText : public testing::TestWithParam<std::pair<QColor, QColor>> {
protected:
    // One engine for the suite: loading it is the slow part.
    static void SetUpTestSuite()
    {
        s_service = std::make_unique<OCRService>(nullptr, std::make_shared<TesseractTextRecognizer>());
    }
    static void TearDownTestSuite() { s_service.reset(); }
    static OCRService& service() { return *s_service; }

    static inline std::unique_ptr<OCRService> s_service;
};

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

INSTANTIATE_TEST_SUITE_P(Tesseract, RenderedText,
                         testing::Values(std::pair(QColor(Qt::black), QColor(Qt::white)),
                                         std::pair(QColor(Qt::white), QColor(30, 30, 30))));

} // namespace
