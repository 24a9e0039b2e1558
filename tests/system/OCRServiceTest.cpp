#include "system/OCRService.h"

#include <QDir>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace quenza;

namespace {

// What the tool does with the file it was given.
enum class Outcome { WritesImage, WritesGarbage, WritesNothing, Fails };

class ScriptedTool : public ScreenCaptureTool {
public:
    Outcome outcome = Outcome::WritesImage;
    QStringList arguments;
    QStringList paths;

    void run(const QStringList& args, const QString& path, Completion completion) override
    {
        arguments = args;
        paths.append(path);
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        QFile file(path);
        switch (outcome) {
        case Outcome::WritesImage:
            image.save(path, "PNG");
            break;
        case Outcome::WritesGarbage:
            if (file.open(QIODevice::WriteOnly))
                file.write("not an image");
            break;
        case Outcome::WritesNothing:
        case Outcome::Fails:
            break;
        }
        completion(outcome != Outcome::Fails);
    }
};

class ListedLines : public TextRecognizer {
public:
    QStringList lines;
    QStringList languages;
    QStringList recognizeLines(const QImage&, const QStringList& langs) override
    {
        languages = langs;
        return lines;
    }
};

// Holds each recognition until the test lets it go.
class HeldRecognizer : public TextRecognizer {
public:
    QSemaphore started;
    QSemaphore release;
    QStringList recognizeLines(const QImage&, const QStringList&) override
    {
        started.release();
        release.acquire();
        return {QStringLiteral("text")};
    }
};

class OCRServiceTest : public testing::Test {
protected:
    OCRServiceTest()
    {
        qputenv("TMPDIR", m_temp.path().toUtf8());
        auto tool = std::make_unique<ScriptedTool>();
        m_tool = tool.get();
        m_lines = std::make_shared<ListedLines>();
        m_service = std::make_unique<OCRService>(std::move(tool), m_lines);
    }
    ~OCRServiceTest() override { qunsetenv("TMPDIR"); }

    std::optional<QImage> capture()
    {
        std::optional<QImage> result;
        bool done = false;
        m_service->captureInteractive([&](std::optional<QImage> image) {
            result = std::move(image);
            done = true;
        });
        EXPECT_TRUE(done);
        return result;
    }
    QStringList leftFiles() const { return QDir(m_temp.path()).entryList(QDir::Files); }

    QTemporaryDir m_temp;
    ScriptedTool* m_tool;
    std::shared_ptr<ListedLines> m_lines;
    std::unique_ptr<OCRService> m_service;
};

TEST_F(OCRServiceTest, CaptureReadsTheImageAndRemovesTheFileOnEveryPath)
{
    const std::pair<Outcome, bool> cases[] = {{Outcome::WritesImage, true},
                                              {Outcome::WritesGarbage, false},
                                              {Outcome::WritesNothing, false},
                                              {Outcome::Fails, false}};
    for (const auto& [outcome, hasImage] : cases) {
        m_tool->outcome = outcome;
        const std::optional<QImage> image = capture();
        EXPECT_EQ(image.has_value(), hasImage) << static_cast<int>(outcome);
        if (image) {
            EXPECT_EQ(image->size(), QSize(40, 20));
        }
        EXPECT_TRUE(leftFiles().isEmpty()) << static_cast<int>(outcome);
    }
    EXPECT_EQ(m_tool->arguments, (QStringList{QStringLiteral("-i"), QStringLiteral("-x")}));
}

TEST_F(OCRServiceTest, EachCaptureHasAFreshTemporaryFileName)
{
    capture();
    capture();
    ASSERT_EQ(m_tool->paths.size(), 2);
    EXPECT_NE(m_tool->paths[0], m_tool->paths[1]);
    const QRegularExpression rule(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(m_temp.path() + QLatin1Char('/')) +
        QStringLiteral("quenza_ocr_[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.png")));
    for (const QString& path : m_tool->paths)
        EXPECT_TRUE(rule.match(path).hasMatch()) << path.toStdString();
}

TEST_F(OCRServiceTest, RecognizedLinesAreJoinedAndTrimmed)
{
    struct Case {
        QStringList lines;
        std::optional<QString> text;
    };
    const Case cases[] = {
        {{QStringLiteral("日本語の行"), QStringLiteral("An English line")},
         QStringLiteral("日本語の行\nAn English line")},
        {{QStringLiteral("  first "), QString(), QStringLiteral("after a blank line"), QStringLiteral("\t")},
         QStringLiteral("first \n\nafter a blank line")},
        {{}, std::nullopt},
        {{QStringLiteral(" "), QString(), QStringLiteral("\n")}, std::nullopt},
    };
    QImage image(10, 10, QImage::Format_RGB32);
    for (const Case& c : cases) {
        m_lines->lines = c.lines;
        EXPECT_EQ(m_service->recognize(image), c.text) << c.lines.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(m_lines->languages, (QStringList{QStringLiteral("ja-JP"), QStringLiteral("zh-Hans"),
                                               QStringLiteral("zh-Hant"), QStringLiteral("en-US")}));
    EXPECT_EQ(m_service->recognize(QImage()), std::nullopt);
}

TEST_F(OCRServiceTest, BackgroundRecognitionAnswersOnTheContextsThread)
{
    m_lines->lines = {QStringLiteral("text")};
    QObject context;
    std::optional<std::optional<QString>> answer;
    Qt::HANDLE answeredOn = nullptr;
    m_service->recognizeInBackground(QImage(10, 10, QImage::Format_RGB32), &context,
                                     [&](std::optional<QString> text) {
                                         answer = std::move(text);
                                         answeredOn = QThread::currentThreadId();
                                     });
    QTRY_VERIFY(answer.has_value());
    EXPECT_EQ(*answer, QStringLiteral("text"));
    EXPECT_EQ(answeredOn, QThread::currentThreadId());
}

TEST(OCRServiceBackground, AContextGoneBeforeTheAnswerGetsNoCall)
{
    auto recognizer = std::make_shared<HeldRecognizer>();
    OCRService service(nullptr, recognizer);
    auto context = std::make_unique<QObject>();
    bool called = false;
    service.recognizeInBackground(QImage(10, 10, QImage::Format_RGB32), context.get(),
                                  [&called](std::optional<QString>) { called = true; });
    recognizer->started.acquire();
    context.reset();
    recognizer->release.release();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

} // namespace
