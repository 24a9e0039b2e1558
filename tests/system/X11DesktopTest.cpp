// The desktop adapters against a real X server, accessibility bus and text application.
#include "system/CarbonHotKey.h"
#include "system/HotKeyMonitor.h"
#include "system/SelectionService.h"
#include "system/SyntheticKeyboard.h"
#include "system/TextInsertionService.h"
#include "system/WindowFocus.h"
#include "system/linux/DesktopAccessibilityPermission.h"
#include "system/linux/LinuxDesktop.h"
#include "system/linux/XcbConnection.h"
#include "system/linux/XcbHotKeyGrabber.h"

#include "support/FakeAccessibility.h"
#include "support/QtPrinters.h"
#include "support/TextAppProcess.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace quenza {
namespace {

using test::xdotool;

TEST(X11HotKeys, DoubleShiftFromRealKeyPresses)
{
    LinuxDesktop desktop;
    HotKeyMonitor monitor(desktop.keyEvents());
    int fired = 0;
    monitor.setOnDoubleShift([&] { ++fired; });
    ASSERT_TRUE(monitor.start());

    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100"),
                         QStringLiteral("shift"), QStringLiteral("shift")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 2000));

    QTest::qWait(400); // let the pair expire
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("400"),
                         QStringLiteral("shift"), QStringLiteral("shift")}));
    QTest::qWait(200);
    EXPECT_EQ(fired, 1);

    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60"),
                         QStringLiteral("shift"), QStringLiteral("a"), QStringLiteral("shift")}));
    QTest::qWait(200);
    EXPECT_EQ(fired, 1);
}

TEST(X11HotKeys, ControlAltQFiresAndControlQDoesNot)
{
    LinuxDesktop desktop;
    CarbonHotKey hotKey(desktop.hotKeys());
    int triggers = 0;
    hotKey.setOnTrigger([&] { ++triggers; });
    ASSERT_TRUE(hotKey.registerHotKey(12, HotKeyGrabber::controlModifier | HotKeyGrabber::optionModifier));

    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+q")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return triggers == 1; }, 2000));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+q")}));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("alt+q")}));
    QTest::qWait(200);
    EXPECT_EQ(triggers, 1);

    // Another program holding the combination refuses the grab, and the refusal leaves nothing.
    XcbHotKeyGrabber other;
    EXPECT_FALSE(other.grab(12, HotKeyGrabber::controlModifier | HotKeyGrabber::optionModifier, [] {}));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+q")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return triggers == 2; }, 2000));
}

TEST(LinuxDesktopWithoutX, EveryAdapterStillWorksAndFindsNothing)
{
    // As on a Wayland session without XWayland.
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":4099");
    LinuxDesktop desktop;

    EXPECT_FALSE(HotKeyMonitor(desktop.keyEvents()).start());
    EXPECT_FALSE(CarbonHotKey(desktop.hotKeys()).registerHotKey(12, 0x1800));
    const DesktopPorts ports = desktop.ports();
    EXPECT_FALSE(ports.keyboard.modifiersHeld());
    EXPECT_FALSE(ports.keyboard.sendCopy());
    ports.focus.rememberFocusedWindow();
    EXPECT_FALSE(ports.focus.restoreRememberedWindow());
    qputenv("DISPLAY", display);
}

TEST(Permissions, TrustFollowsTheSessionsAccessibilitySwitch)
{
    DesktopAccessibilityPermission permission;
    EXPECT_TRUE(permission.requestTrust());
    EXPECT_TRUE(permission.isTrusted());
}

class X11Desktop : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(connection);
        ASSERT_TRUE(app.start(QStringLiteral(QUENZA_TEXTAPP_PATH)));
        ASSERT_TRUE(app.focus());
    }

    DesktopPorts portsWith(AccessibilityPort& port)
    {
        return {port, ports.clipboard, ports.keyboard, ports.focus, ports.pump};
    }

    // Captures without accessibility (so the copy is due right after the first wait) while
    // the held keys are let go 120 ms in; counts how often the capture looked at the keys.
    Selection captureWhileReleasing(const QString& keys, int* keyChecks = nullptr)
    {
        struct CountingKeyboard final : SyntheticKeyboard {
            SyntheticKeyboard& keyboard;
            mutable int checks = 0;
            explicit CountingKeyboard(SyntheticKeyboard& real) : keyboard(real) {}
            bool modifiersHeld() const override
            {
                ++checks;
                return keyboard.modifiersHeld();
            }
            bool sendCopy() override { return keyboard.sendCopy(); }
            bool sendPaste() override { return keyboard.sendPaste(); }
            bool sendTerminalCopy() override { return keyboard.sendTerminalCopy(); }
            bool sendTerminalPaste() override { return keyboard.sendTerminalPaste(); }
        } counting(ports.keyboard);
        QProcess release;
        QTimer::singleShot(120, [&] {
            release.start(QStringLiteral("xdotool"), {QStringLiteral("keyup"), keys});
        });
        test::FakeAccessibility nothing;
        nothing.front.reset();
        const Selection selection =
            SelectionService::capture({nothing, ports.clipboard, counting, ports.focus, ports.pump});
        release.waitForFinished(5000);
        if (keyChecks)
            *keyChecks = counting.checks;
        return selection;
    }

    std::unique_ptr<XcbConnection> connection{XcbConnection::open()};
    LinuxDesktop desktop;
    DesktopPorts ports = desktop.ports();
    test::TextAppProcess app;
};

// Accessibility may take a moment to report a new focus: capture until it does.
Selection captureUntil(const DesktopPorts& ports, const std::function<bool(const Selection&)>& done)
{
    Selection selection;
    (void)QTest::qWaitFor([&] { return done(selection = SelectionService::capture(ports)); }, 5000);
    return selection;
}

TEST_F(X11Desktop, CapturesTheFieldsSelectionDirectly)
{
    ASSERT_EQ(app.command(QStringLiteral("set-field Hello quenza world")), "ok");
    ASSERT_EQ(app.command(QStringLiteral("select-field 6 6")), "ok");
    const QRect field = app.fieldGeometry();

    const Selection selection = captureUntil(ports, [](const Selection& s) { return !s.text.isEmpty(); });

    EXPECT_EQ(selection.text, QStringLiteral("quenza"));
    EXPECT_EQ(selection.focusedEditable, true);
    ASSERT_TRUE(selection.screenRect);
    EXPECT_TRUE(QRectF(field).adjusted(-4, -4, 4, 4).contains(selection.screenRect->center()))
        << "selection " << selection.screenRect->x() << "," << selection.screenRect->y() << " field "
        << field.x() << "," << field.y();
    ASSERT_TRUE(selection.diag);
    EXPECT_EQ(selection.diag->editable, QStringLiteral("true"));
    EXPECT_FALSE(selection.diag->attrs.isEmpty());
}

TEST_F(X11Desktop, CapturesTheReadOnlyTextAsNotEditable)
{
    ASSERT_EQ(app.command(QStringLiteral("select-view 5 4")), "ok");
    const Selection selection =
        captureUntil(ports, [](const Selection& s) { return s.text == QLatin1String("only"); });
    EXPECT_EQ(selection.text, QStringLiteral("only"));
    EXPECT_EQ(selection.focusedEditable, false);
}

TEST_F(X11Desktop, CopiesThroughTheClipboardWhenAccessibilityGivesNothingAndRestoresIt)
{
    ASSERT_EQ(app.command(QStringLiteral("set-clipboard")), "ok");
    const QByteArray before = app.clipboardDigest();
    ASSERT_TRUE(before.contains("image/png") && before.contains("text/plain")) << before.constData();
    ASSERT_EQ(app.command(QStringLiteral("set-field copy me please")), "ok");
    ASSERT_EQ(app.command(QStringLiteral("select-field 5 2")), "ok");

    test::FakeAccessibility nothing; // as without the permission: no element at all
    const Selection selection = SelectionService::capture(portsWith(nothing));

    EXPECT_EQ(selection.text, QStringLiteral("me"));
    EXPECT_EQ(selection.focusedEditable, std::nullopt);
    EXPECT_EQ(app.clipboardDigest(), before);
}

TEST_F(X11Desktop, TheCopyFollowsTheReleaseOfTheHotKeysModifiers)
{
    ASSERT_EQ(app.command(QStringLiteral("set-field held keys")), "ok");
    ASSERT_EQ(app.command(QStringLiteral("select-field 5 4")), "ok");
    // Still holding Control and Alt of the hot key when the capture starts.
    ASSERT_TRUE(xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl+alt")}));
    ASSERT_TRUE(ports.keyboard.modifiersHeld());
    int keyChecks = 0;
    EXPECT_EQ(captureWhileReleasing(QStringLiteral("ctrl+alt"), &keyChecks).text, QStringLiteral("keys"));
    // The wait looks at the keys at each 20 ms step, not as fast as the server answers.
    EXPECT_LT(keyChecks, 30);
}

TEST_F(X11Desktop, TheCopyWaitsForTheHotKeysOwnKeyToo)
{
    CarbonHotKey hotKey(desktop.hotKeys());
    int triggers = 0;
    hotKey.setOnTrigger([&] { ++triggers; });
    ASSERT_TRUE(hotKey.registerHotKey(12, HotKeyGrabber::controlModifier | HotKeyGrabber::optionModifier));
    ASSERT_EQ(app.command(QStringLiteral("set-field held keys")), "ok");
    ASSERT_EQ(app.command(QStringLiteral("select-field 5 4")), "ok");
    // Control and Alt let go first; Q, still down, keeps the keyboard in the hot key's grab.
    ASSERT_TRUE(xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl+alt+q")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return triggers == 1; }, 2000));
    ASSERT_TRUE(xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl+alt")}));
    EXPECT_EQ(captureWhileReleasing(QStringLiteral("q")).text, QStringLiteral("keys"));
}

TEST_F(X11Desktop, AnEmptyClipboardStaysEmptyAfterACopy)
{
    ASSERT_EQ(app.command(QStringLiteral("clear-clipboard")), "ok");
    ASSERT_EQ(app.command(QStringLiteral("set-field some words")), "ok");
    ASSERT_EQ(app.command(QStringLiteral("select-field 0 4")), "ok");
    test::FakeAccessibility nothing;
    EXPECT_EQ(SelectionService::capture(portsWith(nothing)).text, QStringLiteral("some"));
    EXPECT_EQ(app.clipboardDigest(), "{}");
}

TEST_F(X11Desktop, InsertsIntoTheFieldThatHadTheFocusAndRestoresTheClipboard)
{
    ASSERT_EQ(app.command(QStringLiteral("set-field ")), "ok");
    ASSERT_EQ(app.command(QStringLiteral("select-field 0 0")), "ok");
    ASSERT_EQ(app.command(QStringLiteral("set-clipboard")), "ok");
    const QByteArray before = app.clipboardDigest();
    ports.focus.rememberFocusedWindow(); // as the capture does when the panel opens

    // The panel takes the focus meanwhile.
    QWidget panel;
    panel.setGeometry(700, 500, 200, 100);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    ASSERT_TRUE(
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(panel.winId())}));

    const QString text = QStringLiteral("  译文 inserted ");
    TextInsertionService::insertViaPaste(text, ports);
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.fieldText() == text; }, 3000))
        << app.fieldText().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.clipboardDigest() == before; }, 3000));
    QTest::qWait(300);
    EXPECT_EQ(app.fieldText(), text); // pasted once
}

TEST_F(X11Desktop, AnApplicationThatStopsAnsweringDoesNotHoldUpTheCapture)
{
    ASSERT_EQ(app.command(QStringLiteral("set-field Hello quenza world")), "ok");
    ASSERT_EQ(app.command(QStringLiteral("select-field 6 6")), "ok");
    ASSERT_EQ(captureUntil(ports, [](const Selection& s) { return !s.text.isEmpty(); }).text,
              QStringLiteral("quenza"));

    constexpr int hangSeconds = 8;
    ASSERT_EQ(app.command(QStringLiteral("hang %1").arg(hangSeconds)), "ok");
    QElapsedTimer clock;
    clock.start();
    const Selection selection = SelectionService::capture(ports);
    // One time-out for the hung application, not one per question asked of it.
    EXPECT_LT(clock.elapsed(), hangSeconds * 1000 / 4);
    EXPECT_EQ(selection.text, QString());
}

} // namespace
} // namespace quenza
