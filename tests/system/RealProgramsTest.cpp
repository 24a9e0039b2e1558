// Capture and insertion in the programs people use, each started for real under the desktop
// test session: GTK 3 (zenity), GTK 4 (gnome-text-editor and its search field), a terminal
// (xterm), Chromium, Firefox, LibreOffice Writer and Calc, AbiWord, GNU Emacs, and the tests' own
// Qt editor with a side list of documents.
#include "system/CarbonHotKey.h"
#include "system/ClipboardKeeper.h"
#include "system/HotKeyGrabber.h"
#include "system/HotKeyMonitor.h"
#include "system/SelectionService.h"
#include "system/TextInsertionService.h"
#include "system/WindowFocus.h"
#include "system/linux/DesktopAccessibilityPermission.h"
#include "system/linux/LinuxDesktop.h"

#include "support/DesktopProgram.h"
#include "support/LogCapture.h"
#include "support/ProgramLaunchers.h"
#include "support/QtPrinters.h"
#include "support/TextAppProcess.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace quenza {
namespace {

using test::DesktopProgram;
using test::xdotoolOutput;
using test::ProgramLaunchers::installed;
namespace ProgramLaunchers = test::ProgramLaunchers;

enum class Trigger { ControlAltQ, DoubleShift };

bool keys(const QStringList& arguments)
{
    return xdotoolOutput(arguments).has_value();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// What the user has: the hot keys registered as the application registers them, a clipboard
// holding a text and an image (owned by the test's text application), and the capture's log.
class RealPrograms : public testing::Test {
protected:
    void SetUp() override
    {
        QLoggingCategory::setFilterRules(QStringLiteral(QUENZA_APP_ID ".selection.debug=true"));
        // As after the onboarding's permission step; programs started later see it switched on.
        ASSERT_TRUE(DesktopAccessibilityPermission().requestTrust());
        ASSERT_TRUE(
            hotKey.registerHotKey(12, HotKeyGrabber::controlModifier | HotKeyGrabber::optionModifier));
        ASSERT_TRUE(monitor.start());
        hotKey.setOnTrigger([this] { onHotKey(SelectionService::Trigger::GrabbedHotKey); });
        monitor.setOnDoubleShift([this] { onHotKey(SelectionService::Trigger::DoubleShift); });
        ASSERT_TRUE(clipboardOwner.start(QStringLiteral(QUENZA_TEXTAPP_PATH)));
        ASSERT_EQ(clipboardOwner.command(QStringLiteral("set-clipboard")), "ok");
        clipboardBefore = clipboardOwner.clipboardDigest();
        ASSERT_TRUE(clipboardBefore.contains("image/png") && clipboardBefore.contains("text/plain"));
    }
    void TearDown() override { QLoggingCategory::setFilterRules(QString()); }

    // Presses the hot key as a user does (the capture runs from its callback while the keys are
    // still down, as in the application) and returns what the capture found.
    Selection captureBy(Trigger trigger)
    {
        m_result.reset();
        log.clear();
        QProcess presser;
        presser.start(
            QStringLiteral("xdotool"),
            trigger == Trigger::ControlAltQ
                ? QStringList{QStringLiteral("keydown"), QStringLiteral("ctrl+alt+q"),
                              QStringLiteral("sleep"), QStringLiteral("0.08"), QStringLiteral("keyup"),
                              QStringLiteral("q"), QStringLiteral("alt"), QStringLiteral("ctrl")}
                : QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80"),
                              QStringLiteral("shift"), QStringLiteral("shift")});
        (void)QTest::qWaitFor([&] { return m_result.has_value(); }, 8000);
        presser.waitForFinished(5000);
        return m_result.value_or(Selection{});
    }

    // Which road the capture took, from its own log.
    QString road() const
    {
        for (const QString& line : log.texts()) {
            if (line.startsWith(u"AX 直读成功"))
                return QStringLiteral("direct");
            if (line.startsWith(u"主选区直读成功"))
                return QStringLiteral("primary");
            if (line.startsWith(u"剪贴板降级成功"))
                return QStringLiteral("copy");
        }
        return QStringLiteral("none");
    }

    // Both hot keys capture the same selection, by the same road, inside the program's window;
    // the user's clipboard is as it was.
    void expectCapture(const DesktopProgram& program, const QString& text, std::optional<bool> editable,
                       const QString& expectedRoad, bool withRect = true, qreal maxRectHeight = 60)
    {
        for (const Trigger trigger : {Trigger::ControlAltQ, Trigger::DoubleShift}) {
            SCOPED_TRACE(trigger == Trigger::ControlAltQ ? "Control-Alt-Q" : "double Shift");
            const Selection selection = captureBy(trigger);
            EXPECT_EQ(selection.text, text);
            EXPECT_EQ(selection.focusedEditable, editable);
            EXPECT_EQ(road(), expectedRoad) << log.texts().join(u'\n').toStdString();
            if (withRect) {
                ASSERT_TRUE(selection.screenRect) << log.texts().join(u'\n').toStdString();
                const QRectF window = QRectF(program.geometry()).adjusted(-2, -2, 2, 2);
                const QRectF rect = *selection.screenRect;
                EXPECT_TRUE(window.contains(rect.center()))
                    << "rect " << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height()
                    << " window " << window.x() << "," << window.y() << " " << window.width() << "x"
                    << window.height();
                EXPECT_LE(rect.height(), maxRectHeight) << "a line, not the whole field";
            }
            expectUsersClipboard();
        }
    }

    // Also once a program that may take the clipboard late has had its time to do so.
    void expectUsersClipboard()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ports.clipboardKeeper->isKeeping(); }, 8000));
        EXPECT_EQ(clipboardOwner.clipboardDigest(), clipboardBefore) << log.texts().join(u'\n').toStdString();
    }

    // The rectangle lies on the text as it is drawn, not a line above or below it: a run of
    // columns with dark pixels as wide as a few words.
    static void expectDrawnTextIn(const QRectF& rect, int minimumColumns)
    {
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const QRect area = rect.toAlignedRect().intersected(screen.rect());
        int inked = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            for (int y = area.top(); y <= area.bottom(); ++y) {
                if (qGray(screen.pixel(x, y)) < 100) {
                    ++inked;
                    break;
                }
            }
        }
        EXPECT_GE(inked, minimumColumns)
            << "rect " << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
    }

    // Inserts as the panel's accept does, and waits until the clipboard is the user's again.
    void insert(const QString& text)
    {
        TextInsertionService::insertViaPaste(text, ports);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return clipboardOwner.clipboardDigest() == clipboardBefore; }, 5000));
    }

    LinuxDesktop desktop;
    DesktopPorts ports = desktop.ports();
    CarbonHotKey hotKey{desktop.hotKeys()};
    HotKeyMonitor monitor{desktop.keyEvents()};
    test::TextAppProcess clipboardOwner;
    QByteArray clipboardBefore;
    LogCapture log;

private:
    void onHotKey(SelectionService::Trigger trigger)
    {
        if (!m_result)
            m_result = SelectionService::capture(ports, trigger);
    }

    std::optional<Selection> m_result;
};

TEST_F(RealPrograms, Gtk3EntryAndTextView)
{
    if (!installed("zenity"))
        GTEST_SKIP() << "zenity is not installed (scripts/install-deps)";
    DesktopProgram entry;
    ASSERT_TRUE(ProgramLaunchers::startGtk3Entry(entry, QStringLiteral("Hello quenza world")));
    ASSERT_TRUE(entry.focus());
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("End"), QStringLiteral("ctrl+shift+Left")}));
    QTest::qWait(300);
    expectCapture(entry, QStringLiteral("world"), true, QStringLiteral("direct"));

    insert(QStringLiteral("译文"));
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("Return")}));
    QByteArray printed; // zenity prints the entry's text when it is accepted
    EXPECT_TRUE(QTest::qWaitFor([&] { return (printed += entry.output()).contains('\n'); }, 5000));
    EXPECT_EQ(QString::fromUtf8(printed.trimmed()), QStringLiteral("Hello quenza 译文"));

    const QString file = entry.profile() + QStringLiteral("/words.txt");
    ASSERT_TRUE(writeFile(file, "Read only words here"));
    DesktopProgram view;
    ASSERT_TRUE(view.start(
        QStringLiteral("zenity"),
        {QStringLiteral("--text-info"), QStringLiteral("--title=view"), QStringLiteral("--filename=") + file},
        QStringLiteral("zenity")));
    ASSERT_TRUE(view.focus());
    ASSERT_TRUE(
        keys({QStringLiteral("mousemove"), QStringLiteral("--window"), view.window(), QStringLiteral("60"),
              QStringLiteral("40"), QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("ctrl+a")}));
    QTest::qWait(300);
    expectCapture(view, QStringLiteral("Read only words here"), false, QStringLiteral("direct"));
}

TEST_F(RealPrograms, TerminalIsNeverInterrupted)
{
    if (!installed("xterm"))
        GTEST_SKIP() << "xterm is not installed (scripts/install-deps)";
    DesktopProgram terminal;
    const QString interrupts = terminal.profile() + QStringLiteral("/interrupts");
    const QString typed = terminal.profile() + QStringLiteral("/typed");
    // A program that notes each SIGINT instead of dying of it, and each line it reads.
    const QString script = QStringLiteral("trap 'echo INT >> %1' INT; echo hello terminal words; "
                                          "while :; do read line && echo \"$line\" >> %2; done")
                               .arg(interrupts, typed);
    ASSERT_TRUE(terminal.start(QStringLiteral("xterm"),
                               {QStringLiteral("-geometry"), QStringLiteral("80x10+200+150"),
                                QStringLiteral("-e"), QStringLiteral("sh"), QStringLiteral("-c"), script},
                               QStringLiteral("xterm")));
    ASSERT_TRUE(terminal.focus());
    QTest::qWait(300);

    // Highlighting the first line puts it on PRIMARY, xterm's own copy.
    ASSERT_TRUE(
        keys({QStringLiteral("mousemove"), QStringLiteral("--window"), terminal.window(),
              QStringLiteral("30"), QStringLiteral("8"), QStringLiteral("click"), QStringLiteral("--repeat"),
              QStringLiteral("3"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("1")}));
    QTest::qWait(300);
    for (const Trigger trigger : {Trigger::ControlAltQ, Trigger::DoubleShift}) {
        const Selection selection = captureBy(trigger);
        EXPECT_EQ(selection.text.trimmed(), QStringLiteral("hello terminal words"));
        EXPECT_EQ(road(), QStringLiteral("primary")) << log.texts().join(u'\n').toStdString();
        expectUsersClipboard();
    }

    // PRIMARY held by another program: no key is sent at all (xterm takes Control+Shift+C for an
    // interrupt too), so nothing is captured.
    QGuiApplication::clipboard()->setText(QStringLiteral("another program's"), QClipboard::Selection);
    QTest::qWait(200);
    const Selection nothing = captureBy(Trigger::ControlAltQ);
    EXPECT_EQ(nothing.text, QString());
    expectUsersClipboard();

    insert(QStringLiteral("pasted words"));
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("Return")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return readFile(typed).contains("pasted words"); }, 5000))
        << readFile(typed).constData();
    EXPECT_EQ(readFile(typed).trimmed(), "pasted words"); // pasted once
    EXPECT_EQ(readFile(interrupts), QByteArray());
}

TEST_F(RealPrograms, Gtk4EditorInASmallWindowAwayFromTheCornerAndItsSearchField)
{
    if (!installed("gnome-text-editor"))
        GTEST_SKIP() << "gnome-text-editor is not installed (scripts/install-deps)";
    DesktopProgram editor;
    const QString file = editor.profile() + QStringLiteral("/notes.txt");
    ASSERT_TRUE(writeFile(file, "Hello quenza world"));
    // Its accessibility answers are relative to its window: away from the corner that shows.
    ASSERT_TRUE(ProgramLaunchers::startGtk4Editor(editor, file));
    ASSERT_TRUE(editor.focus());
    QTest::qWait(800);
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("ctrl+End"), QStringLiteral("ctrl+shift+Left")}));
    QTest::qWait(300);
    // It offers no text extents: the anchor is the text field's frame, moved onto the screen.
    expectCapture(editor, QStringLiteral("world"), true, QStringLiteral("direct"), true, 400);

    insert(QStringLiteral("译文"));
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("ctrl+a")}));
    QTest::qWait(300);
    EXPECT_EQ(captureBy(Trigger::ControlAltQ).text, QStringLiteral("Hello quenza 译文"));

    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("ctrl+f")}));
    QTest::qWait(500);
    ASSERT_TRUE(keys(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("quenza")}));
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("ctrl+a")}));
    QTest::qWait(300);
    // The search field offers no text to accessibility. Where its highlight is not on PRIMARY
    // only the copy key reads it; another program taking PRIMARY would clear the highlight, so
    // the primary selection is left out here instead.
    ports.primary = nullptr;
    expectCapture(editor, QStringLiteral("quenza"), std::nullopt, QStringLiteral("copy"), false);
}

TEST_F(RealPrograms, WriterParagraphAfterAWindowActivation)
{
    if (!installed("soffice"))
        GTEST_SKIP() << "LibreOffice Writer is not installed (scripts/install-deps)";
    DesktopProgram writer;
    ASSERT_TRUE(ProgramLaunchers::startWriter(writer));
    ASSERT_TRUE(writer.focus());
    QTest::qWait(1500);
    ASSERT_TRUE(keys({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                      QStringLiteral("Hello quenza world")}));
    QTest::qWait(300);
    // Another window takes the focus and gives it back, as when the user switches programs.
    ASSERT_TRUE(clipboardOwner.focus());
    QTest::qWait(300);
    ASSERT_TRUE(writer.focus());
    QTest::qWait(500);
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("End"), QStringLiteral("ctrl+shift+Left")}));
    QTest::qWait(300);
    expectCapture(writer, QStringLiteral("world"), true, QStringLiteral("direct"));
    const Selection word = captureBy(Trigger::ControlAltQ);
    ASSERT_TRUE(word.screenRect);
    expectDrawnTextIn(*word.screenRect, 25);

    insert(QStringLiteral("译文"));
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("Home"), QStringLiteral("shift+End")}));
    QTest::qWait(300);
    EXPECT_EQ(captureBy(Trigger::ControlAltQ).text, QStringLiteral("Hello quenza 译文"));
}

TEST_F(RealPrograms, SpreadsheetCellOfASheetThatManagesItsCells)
{
    if (!installed("soffice"))
        GTEST_SKIP() << "LibreOffice Calc is not installed (scripts/install-deps)";
    DesktopProgram calc;
    ASSERT_TRUE(ProgramLaunchers::startCalc(calc));
    ASSERT_TRUE(calc.focus());
    QTest::qWait(1500);
    ASSERT_TRUE(keys({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                      QStringLiteral("Hello quenza world")}));
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("Return")}));
    // The second cell's edit ends with a word selected: Calc keeps that word on PRIMARY after
    // the user has moved on.
    ASSERT_TRUE(keys({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                      QStringLiteral("second cell")}));
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("ctrl+shift+Left"), QStringLiteral("Return"),
                      QStringLiteral("Up"), QStringLiteral("Up")}));
    QTest::qWait(500);
    // The cell without an edit under way is selected as a whole.
    expectCapture(calc, QStringLiteral("Hello quenza world"), true, QStringLiteral("direct"));
    const Selection cell = captureBy(Trigger::ControlAltQ);
    ASSERT_TRUE(cell.screenRect);
    expectDrawnTextIn(*cell.screenRect, 60);

    // The active cell moved by the keyboard is the one read.
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("Down")}));
    QTest::qWait(300);
    expectCapture(calc, QStringLiteral("second cell"), true, QStringLiteral("direct"));

    insert(QStringLiteral("译文"));
    QTest::qWait(300);
    EXPECT_EQ(captureBy(Trigger::ControlAltQ).text, QStringLiteral("译文"));
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("Up")}));
    QTest::qWait(300);
    EXPECT_EQ(captureBy(Trigger::ControlAltQ).text, QStringLiteral("Hello quenza world"));

    // An empty cell is an answer: no copy key, so no copy marquee is left for the next Return.
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("Right")}));
    QTest::qWait(300);
    expectCapture(calc, QString(), true, QStringLiteral("none"));
}

TEST_F(RealPrograms, WordProcessorThatTakesTheClipboardWhenItsPrimaryIsRead)
{
    if (!installed("abiword"))
        GTEST_SKIP() << "AbiWord is not installed (scripts/install-deps)";
    DesktopProgram abiword;
    const QString file = abiword.profile() + QStringLiteral("/letter.txt");
    ASSERT_TRUE(writeFile(file, "Hello quenza world\n"));
    ASSERT_TRUE(ProgramLaunchers::startAbiWord(abiword, file));
    ASSERT_TRUE(abiword.focus());
    QTest::qWait(1000);
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("ctrl+Home"), QStringLiteral("End"),
                      QStringLiteral("ctrl+shift+Left")}));
    QTest::qWait(300);
    // Its document offers no text: the highlight is read from PRIMARY, the panel opens at the
    // pointer, and the clipboard it takes meanwhile is given back.
    expectCapture(abiword, QStringLiteral("world"), std::nullopt, QStringLiteral("primary"), false);

    insert(QStringLiteral("译文"));
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("Home"), QStringLiteral("shift+End")}));
    QTest::qWait(300);
    EXPECT_EQ(captureBy(Trigger::ControlAltQ).text, QStringLiteral("Hello quenza 译文"));
    expectUsersClipboard();
}

TEST_F(RealPrograms, EditorWhoseControlCIsAPrefixKey)
{
    if (!installed("emacs"))
        GTEST_SKIP() << "GNU Emacs is not installed (scripts/install-deps)";
    DesktopProgram emacs;
    const QString file = emacs.profile() + QStringLiteral("/notes.txt");
    ASSERT_TRUE(writeFile(file, "Hello quenza world"));
    ASSERT_TRUE(ProgramLaunchers::startEmacs(emacs, file));
    ASSERT_TRUE(emacs.focus());
    QTest::qWait(800);
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("ctrl+End"), QStringLiteral("ctrl+shift+Left")}));
    QTest::qWait(300);
    expectCapture(emacs, QStringLiteral("world"), std::nullopt, QStringLiteral("primary"), false);

    insert(QStringLiteral("译文"));
    // PRIMARY held by another program: no key is sent, so no C-c prefix is left waiting and the
    // next key types as usual.
    QGuiApplication::clipboard()->setText(QStringLiteral("another program's"), QClipboard::Selection);
    QTest::qWait(200);
    EXPECT_EQ(captureBy(Trigger::ControlAltQ).text, QString());
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("ctrl+End"), QStringLiteral("exclam")}));
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("ctrl+x"), QStringLiteral("h")}));
    QTest::qWait(300);
    EXPECT_EQ(captureBy(Trigger::ControlAltQ).text, QStringLiteral("Hello quenza 译文!"));
    expectUsersClipboard();
}

TEST_F(RealPrograms, EditorWithASideListOfDocumentsThatTakesTheFocusEventBack)
{
    DesktopProgram editor;
    ASSERT_TRUE(editor.start(QStringLiteral(QUENZA_TEXTAPP_PATH), {QStringLiteral("--side-list")},
                             QStringLiteral("quenza_test_textapp")));
    ASSERT_TRUE(editor.focus());
    QTest::qWait(500);
    // A document is picked in the list, then the user types in it and selects a word. Typing
    // refills the list, whose current cell then raises a focus event again although the text
    // has the keyboard: the newest focus is that cell, with neither text nor a selection.
    ASSERT_TRUE(
        keys({QStringLiteral("mousemove"), QStringLiteral("--window"), editor.window(), QStringLiteral("60"),
              QStringLiteral("40"), QStringLiteral("click"), QStringLiteral("1")}));
    QTest::qWait(300);
    ASSERT_TRUE(
        keys({QStringLiteral("mousemove"), QStringLiteral("--window"), editor.window(), QStringLiteral("330"),
              QStringLiteral("100"), QStringLiteral("click"), QStringLiteral("1")}));
    QTest::qWait(300);
    ASSERT_TRUE(keys({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                      QStringLiteral("Hello quenza world")}));
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("ctrl+shift+Left")}));
    QTest::qWait(300);
    expectCapture(editor, QStringLiteral("world"), true, QStringLiteral("direct"));
    EXPECT_TRUE(log.texts().contains(QStringLiteral("聚焦元素无文本无选区, 改取窗口内有选区的可编辑元素")))
        << "the list's cell was not the focus: " << log.texts().join(u'\n').toStdString();
}

struct Browser {
    const char* name;
    const char* program;
};

class RealBrowsers : public RealPrograms, public testing::WithParamInterface<Browser> {
protected:
    bool startBrowser(DesktopProgram& browser)
    {
        const QString page = QStringLiteral(QUENZA_TEST_PAGE);
        return QLatin1String(GetParam().program) == QLatin1String("chromium")
                   ? ProgramLaunchers::startChromium(browser, page)
                   : ProgramLaunchers::startFirefox(browser, page);
    }
};

TEST_P(RealBrowsers, FieldAndReadOnlyTextOfALocalPage)
{
    if (!installed(GetParam().program))
        GTEST_SKIP() << GetParam().program << " is not installed (scripts/install-deps)";
    DesktopProgram browser;
    ASSERT_TRUE(startBrowser(browser));
    ASSERT_TRUE(browser.focus());
    // The page is ready once its script has put the field's text into the title.
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser.title().startsWith(u"value:Hello"); }, 30000))
        << browser.title().toStdString();
    // Some browsers build their accessibility tree only after the first question.
    (void)QTest::qWaitFor(
        [&] {
            (void)keys({QStringLiteral("key"), QStringLiteral("F8")});
            QTest::qWait(200);
            return SelectionService::capture(ports).text == QLatin1String("quenza") && road() == u"direct";
        },
        20000);

    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("F8")}));
    QTest::qWait(300);
    expectCapture(browser, QStringLiteral("quenza"), true, QStringLiteral("direct"));

    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("F9")}));
    QTest::qWait(300);
    expectCapture(browser, QStringLiteral("paragraph"), false, QStringLiteral("direct"));

    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("F8")}));
    QTest::qWait(300);
    ASSERT_EQ(captureBy(Trigger::ControlAltQ).text, QStringLiteral("quenza"));
    insert(QStringLiteral("译文"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return browser.title().startsWith(u"value:Hello 译文 world"); }, 5000))
        << browser.title().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Browsers, RealBrowsers,
                         testing::Values(Browser{"Chromium", "chromium"}, Browser{"Firefox", "firefox-esr"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quenza
