#include "ui/PanelIcon.h"

#include <gtest/gtest.h>

using namespace quenza;

// A panel repaints its buttons at every piece of a translation: each symbol is drawn once for
// its colour and size, not again for every paint.
TEST(PanelIcon, TheSameSymbolColourAndSizeGiveTheSameIcon)
{
    const QColor grey(128, 128, 128, 200);
    for (const PanelSymbol symbol : {PanelSymbol::copy, PanelSymbol::speaker, PanelSymbol::morePhrasings}) {
        const QIcon first = PanelIcon::icon(symbol, grey, QSize(14, 14));
        EXPECT_EQ(PanelIcon::icon(symbol, grey, QSize(14, 14)).cacheKey(), first.cacheKey());
        EXPECT_NE(PanelIcon::icon(symbol, Qt::red, QSize(14, 14)).cacheKey(), first.cacheKey());
        EXPECT_NE(PanelIcon::icon(symbol, grey, QSize(16, 16)).cacheKey(), first.cacheKey());
    }
    EXPECT_NE(PanelIcon::icon(PanelSymbol::copy, grey, QSize(14, 14)).cacheKey(),
              PanelIcon::icon(PanelSymbol::checkmark, grey, QSize(14, 14)).cacheKey());
}
