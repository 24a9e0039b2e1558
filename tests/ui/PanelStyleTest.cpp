#include "ui/PanelStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace quenza {
namespace {

QPalette paletteWithBase(const QColor& base)
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Base, base);
    return palette;
}

// Qt passes an application palette change to no widget under a style sheet: a sheet built from
// the palette must still be built again, also where the widget was put in its window afterwards.
TEST(PanelStyleTest, AStyleSheetBuiltFromThePaletteFollowsAnApplicationPaletteChange)
{
    const QPalette before = QApplication::palette();
    QApplication::setPalette(paletteWithBase(QColor(0xfa, 0xfa, 0xfa)));
    QWidget window;
    auto* field = new QPlainTextEdit;
    PanelStyle::setStyleSheet(*field, [](const QPalette& inherited) {
        return QStringLiteral("QPlainTextEdit { background: %1; }").arg(inherited.color(QPalette::Base).name());
    });
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(field->styleSheet().contains(QStringLiteral("#fafafa"))) << field->styleSheet().toStdString();

    QApplication::setPalette(paletteWithBase(QColor(0x20, 0x20, 0x20)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(field->styleSheet().contains(QStringLiteral("#202020"))) << field->styleSheet().toStdString();
    QApplication::setPalette(before);
}

} // namespace
} // namespace quenza
