// The wheel over the settings page's controls: real wheel clicks from the X server, under Xvfb.
#include "settings/GlossaryStore.h"
#include "settings/views/GlossarySettingsSection.h"
#include "settings/views/GlossaryTermsView.h"
#include "settings/views/SettingsPicker.h"
#include "settings/views/ValueSlider.h"

#include "support/TextAppProcess.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace quenza;

namespace {

// A page taller than its scrolling area, a slider and a picker on it.
struct ScrollingPage {
    QScrollArea area;
    // Where the keyboard is while the user scrolls.
    QLineEdit* field = new QLineEdit;
    ValueSlider* slider = new ValueSlider(150, 600, 10);
    SettingsPicker* picker = new SettingsPicker;

    ScrollingPage()
    {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(field);
        layout->addWidget(slider);
        layout->addWidget(picker);
        layout->addSpacing(2000);
        for (const char* name : {"a", "b", "c"})
            picker->addEntry(QString::fromLatin1(name), QString::fromLatin1(name));
        picker->select(QStringLiteral("b"));
        slider->setValue(300);
        area.setWidget(page);
        area.setWidgetResizable(true);
        area.resize(300, 200);
        area.show();
    }

    bool shown()
    {
        area.activateWindow();
        if (!QTest::qWaitForWindowExposed(&area))
            return false;
        QApplication::setActiveWindow(&area);
        field->setFocus();
        return field->hasFocus();
    }

    // One notch down of the mouse wheel, with the pointer over `target`.
    static void wheelDown(QWidget* target)
    {
        const QPoint at = target->mapToGlobal(target->rect().center());
        ASSERT_TRUE(test::xdotool({QStringLiteral("mousemove"), QString::number(at.x()),
                                   QString::number(at.y()), QStringLiteral("click"), QStringLiteral("5")}));
        QTest::qWait(200);
    }
};

} // namespace

TEST(SettingsWheel, ScrollingOverAControlWithoutFocusScrollsThePage)
{
    for (const bool overSlider : {true, false}) {
        ScrollingPage page;
        ASSERT_TRUE(page.shown());
        QWidget* target = overSlider ? static_cast<QWidget*>(page.slider->slider()) : page.picker;
        ScrollingPage::wheelDown(target);
        EXPECT_EQ(page.slider->value(), 300) << overSlider;
        EXPECT_EQ(page.picker->currentData().toString(), QStringLiteral("b")) << overSlider;
        EXPECT_GT(page.area.verticalScrollBar()->value(), 0) << "the page scrolled";
        EXPECT_FALSE(target->hasFocus()) << "the wheel gives no focus";
    }
}

TEST(SettingsWheel, AControlWithTheKeyboardFocusTakesTheWheel)
{
    ScrollingPage page;
    ASSERT_TRUE(page.shown());
    page.slider->slider()->setFocus();
    ScrollingPage::wheelDown(page.slider->slider());
    EXPECT_NE(page.slider->value(), 300);
    page.picker->setFocus();
    ScrollingPage::wheelDown(page.picker);
    EXPECT_EQ(page.picker->currentData().toString(), QStringLiteral("c"));
    EXPECT_EQ(page.area.verticalScrollBar()->value(), 0);
}

// A glossary that fits its table leaves the wheel to the page; a longer one scrolls its table
// first.
TEST(SettingsWheel, TheGlossaryTableScrollsOnlyWhenItHasMoreThanItShows)
{
    for (const int pairs : {3, 40}) {
        QTemporaryDir dir;
        GlossaryStore store(dir.path() + QStringLiteral("/glossary.json"));
        QList<GlossaryTerm> terms;
        for (int i = 0; i < pairs; ++i)
            terms.append(
                GlossaryTerm::make(QStringLiteral("术语%1").arg(i), QStringLiteral("用語%1").arg(i)));
        store.setTerms(terms);
        ScrollingPage page;
        auto* section = new GlossarySettingsSection(store);
        qobject_cast<QVBoxLayout*>(page.area.widget()->layout())->insertWidget(0, section);
        ASSERT_TRUE(page.shown());
        QScrollBar* tableBar = section->termsView()->verticalScrollBar();
        ScrollingPage::wheelDown(section->termsView()->viewport());
        if (pairs > GlossaryTermsView::kMostRowsInSight) {
            EXPECT_GT(tableBar->value(), 0) << pairs;
            EXPECT_EQ(page.area.verticalScrollBar()->value(), 0) << pairs;
        } else {
            EXPECT_EQ(tableBar->value(), 0) << pairs;
            EXPECT_GT(page.area.verticalScrollBar()->value(), 0) << pairs;
        }
        EXPECT_EQ(store.terms(), terms) << "the wheel edits nothing";
    }
}
