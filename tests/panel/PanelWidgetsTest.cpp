#include "panel/FloatingPanel.h"
#include "support/FakeWindowSystem.h"
#include "ui/GlassPanelBackground.h"
#include "ui/GlassPanelFrame.h"
#include "ui/HoverButton.h"
#include "ui/PanelIcon.h"
#include "ui/PanelText.h"

#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QRegion>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quenza;

namespace {

TEST(HoverButtonTest, HighlightsWhileHoveredOrActive)
{
    HoverButton button(PanelSymbol::copy);
    button.show();
    // The 22 × 18 icon frame plus 3 points on every side.
    EXPECT_EQ(button.sizeHint(), QSize(28, 24));
    EXPECT_FALSE(button.showsHighlight());
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&button, &enter);
    EXPECT_TRUE(button.showsHighlight());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    EXPECT_FALSE(button.showsHighlight());
    button.setActive(true);
    EXPECT_TRUE(button.showsHighlight());
    QCoreApplication::sendEvent(&button, &enter);
    QCoreApplication::sendEvent(&button, &leave);
    EXPECT_TRUE(button.showsHighlight());
}

TEST(PanelIconTest, EverySymbolDrawsSomething)
{
    for (int raw = 0; raw <= static_cast<int>(PanelSymbol::wifiExclamation); ++raw) {
        const auto symbol = static_cast<PanelSymbol>(raw);
        for (const QIcon& icon :
             {PanelIcon::icon(symbol, Qt::black), PanelIcon::drawnIcon(symbol, Qt::black)}) {
            const QImage image = icon.pixmap(QSize(16, 16), 1.0).toImage();
            ASSERT_FALSE(image.isNull()) << raw;
            int painted = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    painted += qAlpha(image.pixel(x, y)) > 0;
            EXPECT_GT(painted, 8) << "symbol " << raw;
        }
    }
}

// A theme holding only the full-colour "edit-copy" must not stand in for "edit-copy-symbolic":
// tinted, its filled pages would show as a solid blot.
TEST(PanelIconTest, OnlyTheExactThemeIconReplacesTheDrawnForm)
{
    QTemporaryDir themes;
    ASSERT_TRUE(themes.isValid());
    const auto writeTheme = [&](const QString& theme, const QString& iconName) {
        QDir(themes.path()).mkpath(theme + QStringLiteral("/16x16/actions"));
        QFile index(themes.path() + u'/' + theme + QStringLiteral("/index.theme"));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=T\nDirectories=16x16/actions\n\n"
                    "[16x16/actions]\nSize=16\nType=Fixed\n");
        QImage solid(16, 16, QImage::Format_ARGB32);
        solid.fill(Qt::black);
        ASSERT_TRUE(solid.save(themes.path() + u'/' + theme + QStringLiteral("/16x16/actions/") + iconName +
                               QStringLiteral(".png")));
    };
    writeTheme(QStringLiteral("legacy"), QStringLiteral("edit-copy"));
    writeTheme(QStringLiteral("symbolic"), QStringLiteral("edit-copy-symbolic"));
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});

    const auto image = [](const QIcon& icon) { return icon.pixmap(QSize(16, 16), 1.0).toImage(); };
    const QImage drawn = image(PanelIcon::drawnIcon(PanelSymbol::copy, Qt::black));
    QIcon::setThemeName(QStringLiteral("legacy"));
    EXPECT_EQ(image(PanelIcon::icon(PanelSymbol::copy, Qt::black)), drawn);
    QIcon::setThemeName(QStringLiteral("symbolic"));
    EXPECT_NE(image(PanelIcon::icon(PanelSymbol::copy, Qt::black)), drawn);

    QIcon::setThemeName(themeName);
    QIcon::setThemeSearchPaths(searchPaths);
}

TEST(GlassPanelBackgroundTest, TheBorderLiesInsideTheOutline)
{
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    GlassPanelBackground::paint(painter, QRectF(0, 0, 100, 60), 24, palette);
    painter.end();
    // Outside the rounded corner nothing is drawn; along the straight edges the outermost pixel
    // carries the 1-point border, darker than the fill beside it.
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
    EXPECT_GT(qAlpha(image.pixel(50, 0)), 0);
    EXPECT_LT(qRed(image.pixel(50, 0)), qRed(image.pixel(50, 2)));
    EXPECT_EQ(qRed(image.pixel(50, 2)), qRed(image.pixel(50, 30)));

    const QRegion mask = GlassPanelBackground::mask(QSize(100, 60), 24);
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_TRUE(mask.contains(QPoint(50, 0)));
    EXPECT_TRUE(mask.contains(QPoint(50, 30)));
}

TEST(FloatingPanelTest, EscapeRunsTheCancelCallbackOnly)
{
    test::FakeWindowSystem windows;
    FloatingPanel panel(windows);
    int cancelled = 0;
    panel.onCancel = [&] { ++cancelled; };
    panel.resize(360, 140);
    panel.show();
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(panel.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(panel.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(panel.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(FloatingPanelTest, ANewContentViewReplacesTheOldOne)
{
    test::FakeWindowSystem windows;
    FloatingPanel panel(windows);
    QPointer<QWidget> first = new QWidget;
    panel.setContentView(first);
    auto* second = new QWidget;
    panel.setContentView(second);
    EXPECT_EQ(panel.contentView(), second);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
}

TEST(FloatingPanelTest, WithoutCompositingTheWindowIsCutToItsRoundedShape)
{
    test::FakeWindowSystem windows;
    FloatingPanel panel(windows);
    panel.resize(360, 140);
    panel.setShapeMasked(true);
    EXPECT_FALSE(panel.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(panel.mask().contains(QPoint(180, 70)));
    panel.setShapeMasked(false);
    EXPECT_TRUE(panel.mask().isEmpty());
}

TEST(GlassPanelFrameTest, CutsItsContentToTheRoundedOutline)
{
    QWidget window;
    const test::FakeWindowSystem windows;
    auto* frame = new GlassPanelFrame(28, windows, &window);
    frame->resize(300, 200);
    window.show();
    EXPECT_FALSE(frame->mask().contains(QPoint(2, 2)));
    EXPECT_FALSE(frame->mask().contains(QPoint(297, 197)));
    EXPECT_TRUE(frame->mask().contains(QPoint(150, 1)));
    EXPECT_TRUE(frame->mask().contains(QPoint(28, 28)));
}

TEST(PanelTextTest, KeyHintsNameTheControlKey)
{
    EXPECT_EQ(PanelText::withDesktopKeys(QStringLiteral("⌘↩ 替换原文")), u"Ctrl+↩ 替换原文");
    EXPECT_EQ(PanelText::withDesktopKeys(QStringLiteral("Ctrl+↩ Replace")), u"Ctrl+↩ Replace");
}

} // namespace
