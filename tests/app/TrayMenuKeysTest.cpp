// The tray menu's shortcuts as the user types them, with real keys from the X server under Xvfb:
// in a window of the program and in the open menu.
#include "AppFixture.h"

#include "app/TrayMenu.h"
#include "app/WindowShortcuts.h"
#include "support/DesktopProgram.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace quenza;
using namespace quenza::test;

namespace {

struct Key {
    const char* typed; // as xdotool names it
    const char* ran;
};

const Key kKeys[] = {
    {"ctrl+t", "panel"},        {"ctrl+s", "screenshot"}, {"ctrl+y", "history"},
    {"ctrl+comma", "settings"}, {"ctrl+q", "quit"},
};

class TrayMenuKeysTest : public testing::Test {
protected:
    TrayMenuKeysTest()
    {
        menu = f.trayMenu(recordingActions(ran));
        QObject::connect(menu.get(), &TrayMenu::quitRequested, menu.get(),
                         [this] { ran.append(QStringLiteral("quit")); });
        shortcuts = std::make_unique<WindowShortcuts>(menu->shortcutItems());
    }

    // A window of the program with a text field holding the keyboard.
    bool showWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        window.resize(300, 100);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        window.activateWindow();
        xdotoolOutput(
            {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window.winId())});
        return QTest::qWaitForWindowActive(&window) && (field->setFocus(), true);
    }

    bool openMenu()
    {
        // A popup shown again right after the last one closed may fail to take the keyboard and
        // close at once; it takes the keyboard once the X server has mapped it.
        for (int attempt = 0; attempt < 5; ++attempt) {
            menu->menu().popup(QPoint(400, 300));
            if (QTest::qWaitForWindowExposed(&menu->menu()))
                QTest::qWait(200);
            if (menu->menu().isVisible())
                return true;
        }
        return false;
    }

    static void type(const char* keys)
    {
        ASSERT_TRUE(xdotoolOutput({QStringLiteral("key"), QString::fromUtf8(keys)}).has_value()) << keys;
    }

    bool ranOnly(const char* name)
    {
        if (!QTest::qWaitFor([&] { return !ran.isEmpty(); }, 3000))
            return false;
        QTest::qWait(100);
        return ran == QStringList{QString::fromUtf8(name)};
    }

    AppFixture f;
    QStringList ran;
    std::unique_ptr<TrayMenu> menu;
    std::unique_ptr<WindowShortcuts> shortcuts;
    QWidget window;
    QLineEdit* field = new QLineEdit;
};

TEST_F(TrayMenuKeysTest, EachShortcutWorksInAWindowOfTheProgram)
{
    ASSERT_TRUE(showWindow());
    for (const Key& key : kKeys) {
        ran.clear();
        type(key.typed);
        EXPECT_TRUE(ranOnly(key.ran)) << key.typed << " ran " << ran.join(u',').toStdString();
    }
}

TEST_F(TrayMenuKeysTest, EachShortcutWorksInTheOpenMenuAndClosesIt)
{
    for (const bool withWindow : {false, true}) {
        if (withWindow) {
            ASSERT_TRUE(showWindow());
        }
        for (const Key& key : kKeys) {
            ASSERT_TRUE(openMenu()) << key.typed;
            ran.clear();
            type(key.typed);
            EXPECT_TRUE(ranOnly(key.ran)) << key.typed << (withWindow ? " beside a window" : "") << " ran "
                                          << ran.join(u',').toStdString();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->menu().isVisible(); }, 2000)) << key.typed;
        }
    }
}

// The kept items survive a rebuild of the menu with their keys.
TEST_F(TrayMenuKeysTest, AShortcutStillWorksAfterTheMenuIsRebuilt)
{
    ASSERT_TRUE(showWindow());
    menu->rebuild();
    type("ctrl+y");
    EXPECT_TRUE(ranOnly("history"));
}

} // namespace
