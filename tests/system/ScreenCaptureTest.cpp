#include "system/OCRService.h"
#include "system/linux/DesktopScreenCapture.h"
#include "system/linux/PortalScreenCapture.h"
#include "system/linux/PortalScreenshotRequest.h"
#include "system/linux/RegionSelectionOverlay.h"
#include "system/linux/X11ScreenCapture.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace quenza;

namespace {

class NoText : public TextRecognizer {
public:
    QStringList recognizeLines(const QImage&, const QStringList&) override { return {}; }
};

// A screenshot shows the user's screen: no other account may read it while it exists.
bool onlyTheOwnerMayRead(const QString& path)
{
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    return QFile::exists(path) && (QFile::permissions(path) & others) == 0;
}

class ScreenCaptureTest : public testing::Test {
protected:
    void SetUp() override { qputenv("TMPDIR", m_temp.path().toUtf8()); }
    void TearDown() override { qunsetenv("TMPDIR"); }

    // Starts a capture; the answer lands in m_result once m_done.
    void startCapture(std::unique_ptr<ScreenCaptureTool> tool)
    {
        m_service = std::make_unique<OCRService>(std::move(tool), std::make_shared<NoText>());
        m_service->captureInteractive([this](std::optional<QImage> image) {
            m_result = std::move(image);
            m_done = true;
        });
    }

    static RegionSelectionOverlay* overlay()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* o = qobject_cast<RegionSelectionOverlay*>(widget); o && o->isVisible())
                return o;
        }
        return nullptr;
    }

    static void xdotool(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        ASSERT_TRUE(process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 10000);
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    void waitForOverlay()
    {
        QTRY_VERIFY_WITH_TIMEOUT(overlay() != nullptr, 5000);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(overlay()));
    }

    QStringList leftFiles() const { return QDir(m_temp.path()).entryList(QDir::Files); }

    QTemporaryDir m_temp;
    std::unique_ptr<OCRService> m_service;
    std::optional<QImage> m_result;
    bool m_done = false;
};

TEST_F(ScreenCaptureTest, TheDraggedRectangleOfTheFrozenScreenIsTheImage)
{
    // Something recognizable on screen where the drag will be.
    QWidget marker(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    marker.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(200, 30, 40));
    marker.setPalette(palette);
    marker.setGeometry(100, 100, 200, 150);
    marker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&marker));
    QTest::qWait(50);

    startCapture(std::make_unique<X11ScreenCapture>());
    waitForOverlay();
    marker.hide(); // the overlay shows the screen as it was when the capture began
    xdotool({QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("100"),
             QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
             QStringLiteral("200"), QStringLiteral("180"), QStringLiteral("mousemove"), QStringLiteral("300"),
             QStringLiteral("250"), QStringLiteral("mouseup"), QStringLiteral("1")});
    QTRY_VERIFY_WITH_TIMEOUT(m_done, 5000);
    ASSERT_TRUE(m_result.has_value());
    EXPECT_EQ(m_result->size(), QSize(200, 150));
    EXPECT_EQ(m_result->pixelColor(100, 75), QColor(200, 30, 40));
    EXPECT_TRUE(leftFiles().isEmpty());
    QTRY_VERIFY(overlay() == nullptr);
}

TEST_F(ScreenCaptureTest, EscapeOrAClickWithoutADragCancels)
{
    const QList<QStringList> gestures = {
        {QStringLiteral("key"), QStringLiteral("Escape")},
        {QStringLiteral("mousemove"), QStringLiteral("400"), QStringLiteral("400"), QStringLiteral("click"),
         QStringLiteral("1")},
    };
    for (const QStringList& gesture : gestures) {
        m_done = false;
        m_result.reset();
        startCapture(std::make_unique<X11ScreenCapture>());
        waitForOverlay();
        xdotool(gesture);
        QTRY_VERIFY_WITH_TIMEOUT(m_done, 5000);
        EXPECT_FALSE(m_result.has_value()) << gesture.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(leftFiles().isEmpty());
        QTRY_VERIFY(overlay() == nullptr);
    }
}

TEST_F(ScreenCaptureTest, ASecondCaptureWhileOneIsOpenGivesNone)
{
    auto tool = std::make_unique<X11ScreenCapture>();
    X11ScreenCapture* shared = tool.get();
    startCapture(std::move(tool));
    waitForOverlay();
    bool secondDone = false;
    bool secondSuccess = true;
    shared->run({QStringLiteral("-i")}, m_temp.filePath(QStringLiteral("second.png")), [&](bool success) {
        secondDone = true;
        secondSuccess = success;
    });
    EXPECT_TRUE(secondDone);
    EXPECT_FALSE(secondSuccess);
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QTRY_VERIFY_WITH_TIMEOUT(m_done, 5000);
}

TEST_F(ScreenCaptureTest, WithoutAScreenshotPortalTheCaptureGivesNone)
{
    startCapture(std::make_unique<PortalScreenCapture>());
    QTRY_VERIFY_WITH_TIMEOUT(m_done, 10000);
    EXPECT_FALSE(m_result.has_value());
    EXPECT_TRUE(leftFiles().isEmpty());
}

// A Wayland session shows its X server only the programs that run through it, so a picture of
// the X screen would miss the rest: there the portal is asked, even from a program on X.
TEST_F(ScreenCaptureTest, TheSessionDecidesBetweenOverlayAndPortal)
{
    const std::optional<QByteArray> sessionType = qEnvironmentVariableIsSet("XDG_SESSION_TYPE")
                                                      ? std::optional(qgetenv("XDG_SESSION_TYPE"))
                                                      : std::nullopt;
    const std::pair<const char*, bool> cases[] = {{"wayland", false}, {"x11", true}};
    for (const auto& [session, overlayExpected] : cases) {
        m_done = false;
        qputenv("XDG_SESSION_TYPE", session);
        startCapture(std::make_unique<DesktopScreenCapture>());
        if (sessionType)
            qputenv("XDG_SESSION_TYPE", *sessionType);
        else
            qunsetenv("XDG_SESSION_TYPE");
        QTRY_VERIFY_WITH_TIMEOUT(m_done || overlay() != nullptr, 10000);
        const bool overlayShown = overlay() != nullptr;
        EXPECT_EQ(overlayShown, overlayExpected) << session;
        if (overlayShown)
            xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QTRY_VERIFY_WITH_TIMEOUT(m_done, 10000);
        QTRY_VERIFY(overlay() == nullptr);
    }
}

TEST_F(ScreenCaptureTest, ThePortalsAnswerIsMovedToTheRequestedFile)
{
    struct Case {
        uint response;
        bool withPicture;
        bool success;
        bool written;
    };
    const Case cases[] = {
        {0, true, true, true}, {0, false, false, false}, {1, false, true, false}, {2, false, false, false}};
    for (const Case& c : cases) {
        const QString saved = m_temp.filePath(QStringLiteral("Screenshot.png"));
        const QString target = m_temp.filePath(QStringLiteral("target.png"));
        if (c.withPicture) {
            QImage picture(30, 20, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            ASSERT_TRUE(picture.save(saved, "PNG"));
        }
        std::optional<bool> answer;
        auto* request = new PortalScreenshotRequest(target, [&answer](bool success) { answer = success; });
        request->onResponse(c.response, {{QStringLiteral("uri"), QUrl::fromLocalFile(saved).toString()}});
        EXPECT_EQ(answer, c.success) << c.response;
        const QImage written(target);
        EXPECT_EQ(written.isNull() ? QSize() : written.size(), c.written ? QSize(30, 20) : QSize())
            << c.response;
        if (c.written) {
            EXPECT_TRUE(onlyTheOwnerMayRead(target));
        }
        EXPECT_FALSE(QFile::exists(saved));
        QFile::remove(target);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ScreenCaptureTest, ThePictureIsNeverWrittenThroughAFileAlreadyThere)
{
    const QString elsewhere = m_temp.filePath(QStringLiteral("elsewhere.txt"));
    const QString target = m_temp.filePath(QStringLiteral("target.png"));
    {
        QFile file(elsewhere);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    ASSERT_TRUE(QFile::link(elsewhere, target));
    const QString saved = m_temp.filePath(QStringLiteral("Screenshot.png"));
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(saved, "PNG"));

    std::optional<bool> answer;
    auto* request = new PortalScreenshotRequest(target, [&answer](bool success) { answer = success; });
    request->onResponse(0, {{QStringLiteral("uri"), QUrl::fromLocalFile(saved).toString()}});
    EXPECT_EQ(answer, false);
    QFile file(elsewhere);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("keep"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ScreenCaptureTest, TheOverlaysPictureIsReadableByItsOwnerOnly)
{
    X11ScreenCapture tool;
    const QString target = m_temp.filePath(QStringLiteral("region.png"));
    std::optional<bool> privateFile;
    tool.run({QStringLiteral("-i"), QStringLiteral("-x")}, target, [&](bool success) {
        // complete when the tool reports it
        privateFile = success && onlyTheOwnerMayRead(target) && QImage(target).size() == QSize(100, 80);
    });
    waitForOverlay();
    xdotool({QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("100"),
             QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
             QStringLiteral("200"), QStringLiteral("180"), QStringLiteral("mouseup"), QStringLiteral("1")});
    QTRY_VERIFY_WITH_TIMEOUT(privateFile.has_value(), 5000);
    EXPECT_TRUE(*privateFile);
    QTRY_VERIFY(overlay() == nullptr);
}

} // namespace
