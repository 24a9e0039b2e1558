// The capture's and the insertion's roads for the programs people use: the hot key's keys still
// down, window-relative rectangles, the primary selection and terminals.
#include "system/ClipboardKeeper.h"
#include "system/SelectionService.h"
#include "system/TextInsertionService.h"

#include "support/CopyingProgram.h"
#include "support/FakeAccessibility.h"
#include "support/FakeAccessibleElement.h"
#include "support/FakeClipboard.h"
#include "support/FakeEventPump.h"
#include "support/FakeKeyboard.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace quenza {
namespace {

using test::FakeAccessibleElement;
using Terminal = WindowFocus::Terminal;

const ClipboardContents imageAndText({{QStringLiteral("image/png"), QByteArray("\x89PNG-bytes", 10)},
                                      {QStringLiteral("text/plain"), QByteArray("before")}});

// A pump that returns at the first event, long before its limit.
struct EarlyPump final : EventPump {
    double clock = 0;
    double now() const override { return clock; }
    void runOnce(double maxSeconds) override { clock += std::min(maxSeconds, 0.004); }
};

class CaptureRoads : public testing::Test {
protected:
    // An insertion still restoring the clipboard would use this test's fakes after they went.
    void TearDown() override
    {
        pump.advance(60);
        EXPECT_TRUE(QTest::qWaitFor(
            [] {
                return !QCoreApplication::instance()->findChild<QObject*>(TextInsertionService::pasteJobName,
                                                                         Qt::FindDirectChildrenOnly);
            },
            5000));
    }

    Selection capture() { return SelectionService::capture(ports); }

    std::shared_ptr<FakeAccessibleElement> focusField(const QString& selected)
    {
        auto field = std::make_shared<FakeAccessibleElement>();
        field->role_ = AccessibleElement::InputRole::TextArea;
        field->range = TextRange{0, selected.size()};
        field->characters = selected.size();
        field->selected = selected;
        accessibility.focused = [field] { return field; };
        return field;
    }

    void copyOnCopyKeys(const QString& text) { test::copyOnCopyKeys(keyboard, pump, clipboard, text); }

    // Notes when the capture first asks for the focused element, on the given clock.
    void noteFirstRead(double& at, std::function<double()> clock)
    {
        at = -1;
        accessibility.focused = [&at, clock = std::move(clock), field = accessibility.focused] {
            if (at < 0)
                at = clock();
            return field();
        };
    }

    bool sent(const char* key) const
    {
        return std::count(keyboard.journal.begin(), keyboard.journal.end(), QString::fromLatin1(key)) > 0;
    }

    test::FakeAccessibility accessibility;
    test::FakeClipboard clipboard;
    test::FakeClipboard primary;
    test::FakeKeyboard keyboard;
    test::FakeEventPump pump;
    DesktopPorts ports{accessibility, clipboard, keyboard, keyboard, pump, &primary};
};

TEST_F(CaptureRoads, ReadsOnlyOnceTheHotKeysKeysAreUpAndTheFirstWaitIsOver)
{
    focusField(QStringLiteral("word"));
    double releasedAt = 0;
    keyboard.held = [&] {
        if (pump.waited < 0.12)
            return true;
        if (releasedAt == 0)
            releasedAt = pump.waited;
        return false;
    };
    double firstReadAt = -1;
    noteFirstRead(firstReadAt, [this] { return pump.waited; });

    EXPECT_EQ(capture().text, QStringLiteral("word"));
    EXPECT_GE(releasedAt, 0.12);
    EXPECT_NEAR(firstReadAt, releasedAt + 0.05, 1e-6); // the whole wait, after the release

    // Keys held for good are not waited for beyond a short bound.
    keyboard.held = [] { return true; };
    firstReadAt = -1;
    const double before = pump.waited;
    EXPECT_EQ(capture().text, QStringLiteral("word"));
    EXPECT_NEAR(firstReadAt - before, 0.5 + 0.05, 0.011);
}

TEST_F(CaptureRoads, AfterTheHotKeysGrabWaitsBrieflyForTheProgramToReportItsFocusAgain)
{
    auto field = focusField(QStringLiteral("word"));
    accessibility.manualAccessibilityWorks = false; // as on this desktop: no poll of its own
    keyboard.held = [&] { return pump.waited < 0.02; };
    // The program reports no focused element until 0.2 s in.
    accessibility.focused = [&, field]() -> std::shared_ptr<AccessibleElement> {
        return pump.waited >= 0.2 ? field : nullptr;
    };
    EXPECT_EQ(capture().text, QStringLiteral("word"));

    // Without keys down there was no grab: nothing to wait for.
    keyboard.held = [] { return false; };
    const double before = pump.waited;
    accessibility.focused = [] { return nullptr; };
    capture();
    EXPECT_LT(pump.waited - before, 0.5); // the first wait and the copy road's poll (0.41), not 0.5 more
}

struct NoFocusCase {
    const char* name;
    // When an element that never told of gaining the focus told of losing it (as a GTK 4 field
    // does), from the capture's start; none when none did.
    std::optional<double> unannouncedLossAt;
    double refocusWait; // what the capture waits for a focus to come back
};

class NoFocusAfterTheGrab : public CaptureRoads, public testing::WithParamInterface<NoFocusCase> {};

TEST_P(NoFocusAfterTheGrab, TheCopyKeyFollowsTheWaitForTheFocusUnlessTheProgramWillNotTellOfIt)
{
    const NoFocusCase& c = GetParam();
    // Each read of a tree where nothing has the focus is a walk of it, which takes its time.
    constexpr double walkSeconds = 0.135;
    accessibility.manualAccessibilityWorks = false;
    accessibility.focused = [this]() -> std::shared_ptr<AccessibleElement> {
        pump.advance(walkSeconds);
        return nullptr;
    };
    const double start = pump.now();
    accessibility.sinceFocusWentUnannounced = [&]() -> std::optional<double> {
        if (!c.unannouncedLossAt || pump.now() < start + *c.unannouncedLossAt)
            return std::nullopt;
        return pump.now() - (start + *c.unannouncedLossAt);
    };
    keyboard.held = [&] { return pump.now() - start < 0.08; };
    double copiedAt = -1;
    keyboard.onCopy = [&] {
        copiedAt = pump.now() - start;
        clipboard.copyFromElsewhere(QStringLiteral("search words"));
    };

    EXPECT_EQ(capture().text, QStringLiteral("search words"));
    // The keys, the first wait, the wait for a focus and the walk that ends it; no walk again
    // after it.
    EXPECT_GT(copiedAt, 0.08 + 0.05 + c.refocusWait);
    EXPECT_LT(copiedAt, 0.08 + 0.05 + c.refocusWait + walkSeconds + 0.03);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, NoFocusAfterTheGrab,
    testing::Values(NoFocusCase{"toldNothing", {}, 0.5}, NoFocusCase{"unannouncedLossAtTheGrab", 0.01, 0.0},
                    // told before the hot key reached this process
                    NoFocusCase{"unannouncedLossJustBefore", -0.1, 0.0},
                    // told only once the wait had begun: it ends at the next look
                    NoFocusCase{"unannouncedLossLate", 0.3, 0.3 - 0.13},
                    // at an earlier Control+F, not at the grab
                    NoFocusCase{"unannouncedLossLongBefore", -2.0, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CaptureRoads, TheFirstWaitLastsItsWholeTimeEvenWhenEventsArriveSooner)
{
    focusField(QStringLiteral("word"));
    EarlyPump early;
    double firstReadAt = -1;
    noteFirstRead(firstReadAt, [&early] { return early.clock; });
    SelectionService::capture({accessibility, clipboard, keyboard, keyboard, early, &primary});
    EXPECT_GE(firstReadAt, 0.05 - 1e-9);
}

TEST_F(CaptureRoads, ReadsOnceTheFocusHasBeenQuietForAMoment)
{
    focusField(QStringLiteral("word"));
    // Focus changes keep coming until 0.12 s in (the program taking its focus back).
    accessibility.sinceFocusChange = [&]() -> std::optional<double> {
        return pump.waited < 0.12 ? 0.0 : pump.waited - 0.12;
    };
    double firstReadAt = -1;
    noteFirstRead(firstReadAt, [this] { return pump.waited; });
    EXPECT_EQ(capture().text, QStringLiteral("word"));
    EXPECT_NEAR(firstReadAt, 0.12 + 0.03, 0.011);

    // A desktop that never quiets down holds the read up only briefly.
    accessibility.sinceFocusChange = [] { return std::optional<double>(0.0); };
    firstReadAt = -1;
    const double before = pump.waited;
    capture();
    EXPECT_NEAR(firstReadAt - before, 0.05 + 0.2, 0.011);
}

struct WindowRectCase {
    const char* name;
    QRectF reported;
    std::optional<QRectF> window;
    QRectF expected;
};

class WindowRelativeRects : public CaptureRoads, public testing::WithParamInterface<WindowRectCase> {};

TEST_P(WindowRelativeRects, AreMovedByTheFocusedWindowsPosition)
{
    const WindowRectCase& c = GetParam();
    auto field = focusField(QStringLiteral("word"));
    field->bounds = c.reported;
    keyboard.windowFrame = c.window;
    const Selection selection = capture();
    ASSERT_TRUE(selection.screenRect);
    EXPECT_EQ(*selection.screenRect, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowRelativeRects,
    testing::Values(
        WindowRectCase{
            "insideTheWindowStays", {420, 330, 40, 16}, QRectF(400, 300, 600, 400), {420, 330, 40, 16}},
        WindowRectCase{
            "windowRelativeIsMoved", {20, 30, 40, 16}, QRectF(400, 300, 600, 400), {420, 330, 40, 16}},
        WindowRectCase{
            "fitsNeitherWayStays", {1500, 30, 40, 16}, QRectF(400, 300, 600, 400), {1500, 30, 40, 16}},
        WindowRectCase{"unknownWindowStays", {20, 30, 40, 16}, std::nullopt, {20, 30, 40, 16}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CaptureRoads, OnTheDoubleShiftRoadReadsAtOnceWhileShiftIsStillDown)
{
    // The second Shift is held as a finger does, the focus still shows a recent change, and the
    // pump returns at the first event: nothing of that is waited for, there was no grab.
    EarlyPump early;
    DesktopPorts shiftPorts{accessibility, clipboard, keyboard, keyboard, early, &primary};
    keyboard.held = [&] { return early.clock < 0.08; };
    accessibility.sinceFocusChange = [] { return std::optional<double>(0.0); };
    focusField(QStringLiteral("word"));
    double firstReadAt = -1;
    noteFirstRead(firstReadAt, [&early] { return early.clock; });
    EXPECT_EQ(SelectionService::capture(shiftPorts, SelectionService::Trigger::DoubleShift).text,
              QStringLiteral("word"));
    EXPECT_LE(firstReadAt, 0.004 + 1e-9);

    // A copy key still waits for Shift to come up and for the focus to settle.
    early.clock = 0;
    accessibility.focused = [] { return nullptr; };
    accessibility.manualAccessibilityWorks = false;
    accessibility.sinceFocusChange = [&]() -> std::optional<double> {
        return early.clock < 0.1 ? 0.0 : early.clock - 0.1;
    };
    double copiedAt = -1;
    keyboard.onCopy = [&] {
        copiedAt = early.clock;
        clipboard.copyFromElsewhere(QStringLiteral("copied"));
    };
    EXPECT_EQ(SelectionService::capture(shiftPorts, SelectionService::Trigger::DoubleShift).text,
              QStringLiteral("copied"));
    EXPECT_GE(copiedAt, 0.1 + 0.03 - 1e-9);
}

TEST_F(CaptureRoads, TheFieldFrameIsMovedLikeTheSelection)
{
    auto field = focusField(QStringLiteral("word"));
    field->bounds.reset(); // a toolkit without text extents
    field->origin = QPointF(10, 50);
    field->extent = QSizeF(300, 200);
    keyboard.windowFrame = QRectF(400, 300, 600, 400);
    const Selection selection = capture();
    EXPECT_EQ(selection.screenRect, QRectF(410, 350, 300, 200));
}

TEST_F(CaptureRoads, ThePrimarySelectionOfTheFocusedProgramIsReadWithoutAnyKey)
{
    clipboard.contents = imageAndText;
    primary.copyFromElsewhere(QStringLiteral("hello terminal"));
    keyboard.ownsPrimary = true;
    keyboard.terminal = Terminal::CopiesBySelecting;

    const Selection selection = capture();
    EXPECT_EQ(selection.text, QStringLiteral("hello terminal"));
    EXPECT_EQ(keyboard.journal, std::vector<QString>{QStringLiteral("remember")});
    EXPECT_EQ(clipboard.changes, 0u); // nothing taken, nothing to put back
    EXPECT_EQ(primary.restores, 0);
}

TEST_F(CaptureRoads, AProgramThatWipesTheClipboardWhenItsPrimaryIsReadGetsTheUsersBack)
{
    clipboard.contents = imageAndText;
    primary.copyFromElsewhere(QStringLiteral("highlighted words"));
    keyboard.ownsPrimary = true;
    primary.onTextRead = [&] { clipboard.copyFromElsewhere(QString()); };

    EXPECT_EQ(capture().text, QStringLiteral("highlighted words"));
    EXPECT_EQ(clipboard.contents, imageAndText);
    EXPECT_EQ(clipboard.restores, 1);
    EXPECT_EQ(keyboard.journal, std::vector<QString>{QStringLiteral("remember")}); // still no key
}

TEST_F(CaptureRoads, ThePrimarySelectionIsLeftAloneWhereItIsNotThePrograms)
{
    primary.copyFromElsewhere(QStringLiteral("from another program"));
    copyOnCopyKeys(QStringLiteral("copied"));

    keyboard.ownsPrimary = false;
    EXPECT_EQ(capture().text, QStringLiteral("copied"));

    // A program with accessibility text: taking PRIMARY there could clear its selection.
    keyboard.ownsPrimary = true;
    auto field = focusField(QString());
    field->range = TextRange{3, 0};
    field->characters = 12;
    copyOnCopyKeys(QStringLiteral("copied again"));
    EXPECT_EQ(capture().text, QStringLiteral("copied again"));
}

TEST_F(CaptureRoads, BlanksOnThePrimarySelectionCountAsNothing)
{
    primary.copyFromElsewhere(QStringLiteral(" \n "));
    keyboard.ownsPrimary = true;
    copyOnCopyKeys(QStringLiteral("copied"));
    EXPECT_EQ(capture().text, QStringLiteral("copied"));
}

struct TerminalCase {
    const char* name;
    Terminal windowTerminal;
    bool accessibleTerminal;
    const char* key; // none: no key at all
};

class TerminalCopy : public CaptureRoads, public testing::WithParamInterface<TerminalCase> {};

TEST_P(TerminalCopy, NeverSendsControlC)
{
    const TerminalCase& c = GetParam();
    keyboard.terminal = c.windowTerminal;
    if (c.accessibleTerminal) {
        auto terminal = std::make_shared<FakeAccessibleElement>();
        terminal->terminal = true;
        accessibility.focused = [terminal] { return terminal; };
    }
    copyOnCopyKeys(QStringLiteral("copied"));
    clipboard.contents = imageAndText;

    const Selection selection = capture();
    EXPECT_FALSE(sent("copy"));
    if (c.key) {
        EXPECT_TRUE(sent(c.key));
        EXPECT_EQ(selection.text, QStringLiteral("copied"));
        EXPECT_EQ(clipboard.contents, imageAndText);
    } else {
        EXPECT_EQ(keyboard.journal, std::vector<QString>{QStringLiteral("remember")});
        EXPECT_EQ(selection.text, QString());
        EXPECT_EQ(clipboard.changes, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TerminalCopy,
    testing::Values(TerminalCase{"accessibleRole", Terminal::None, true, "terminal copy"},
                    TerminalCase{"copyingTerminalClass", Terminal::CopiesWithControlShiftC, false,
                                 "terminal copy"},
                    TerminalCase{"classicTerminalClass", Terminal::CopiesBySelecting, false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CaptureRoads, OtherProgramsStillGetControlC)
{
    copyOnCopyKeys(QStringLiteral("copied"));
    EXPECT_EQ(capture().text, QStringLiteral("copied"));
    EXPECT_TRUE(sent("copy"));
    EXPECT_FALSE(sent("terminal copy"));
}

struct EmptyElementCase {
    const char* name;
    AccessibleElement::InputRole role;
    std::optional<std::int64_t> characters; // none: no text interface
    bool copyKey;
};

class EmptyElement : public CaptureRoads, public testing::WithParamInterface<EmptyElementCase> {};

TEST_P(EmptyElement, IsAnAnswerOnlyWhereTheTreeKnowsItIsAnEditableEmptyText)
{
    const EmptyElementCase& c = GetParam();
    auto cell = std::make_shared<FakeAccessibleElement>();
    cell->roleName = QStringLiteral("table cell");
    cell->role_ = c.role;
    cell->characters = c.characters;
    if (c.characters) {
        cell->range = TextRange{0, 0};
        cell->selected = QString();
    }
    cell->origin = QPointF(420, 330);
    cell->extent = QSizeF(80, 18);
    accessibility.focused = [cell] { return cell; };
    copyOnCopyKeys(QStringLiteral("copied"));
    clipboard.contents = imageAndText;

    const Selection selection = capture();
    EXPECT_EQ(sent("copy"), c.copyKey);
    EXPECT_EQ(selection.text, c.copyKey ? QStringLiteral("copied") : QString());
    EXPECT_EQ(clipboard.contents, imageAndText);
    if (c.copyKey)
        return;
    EXPECT_EQ(selection.focusedEditable, std::optional<bool>(true));
    EXPECT_EQ(selection.screenRect, QRectF(420, 330, 80, 18));
    EXPECT_EQ(clipboard.changes, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmptyElement,
    testing::Values(EmptyElementCase{"editableEmptyText", AccessibleElement::InputRole::TextArea, 0, false},
                    EmptyElementCase{"editableWithoutText", AccessibleElement::InputRole::TextArea,
                                     std::nullopt, true},
                    EmptyElementCase{"readOnlyEmptyText", AccessibleElement::InputRole::None, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct StaleFocusCase {
    const char* name;
    std::function<void(FakeAccessibleElement&)> focused; // changes a side list's cell
    bool windowHasSelectedText;
    const char* expected;
};

class StaleFocus : public CaptureRoads, public testing::WithParamInterface<StaleFocusCase> {};

TEST_P(StaleFocus, OnASideListsCellTakesTheWindowsSelectedText)
{
    const StaleFocusCase& c = GetParam();
    auto cell = std::make_shared<FakeAccessibleElement>();
    cell->roleName = QStringLiteral("table cell");
    cell->attributes = {QStringLiteral("Component")};
    c.focused(*cell);
    accessibility.focused = [cell] { return cell; };
    if (c.windowHasSelectedText) {
        auto document = std::make_shared<FakeAccessibleElement>();
        document->role_ = AccessibleElement::InputRole::TextArea;
        document->characters = 18;
        document->range = TextRange{13, 5};
        document->selected = QStringLiteral("world");
        document->bounds = QRectF(420, 330, 40, 16);
        accessibility.withSelection = document;
    }
    copyOnCopyKeys(QStringLiteral("copied"));

    const Selection selection = capture();
    EXPECT_EQ(selection.text, QString::fromUtf8(c.expected));
    const bool fromTheDocument = selection.text == u"world";
    EXPECT_EQ(sent("copy"), selection.text == u"copied");
    if (fromTheDocument) {
        EXPECT_EQ(selection.screenRect, QRectF(420, 330, 40, 16));
        EXPECT_EQ(selection.focusedEditable, std::optional<bool>(true));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StaleFocus,
    testing::Values(StaleFocusCase{"cellWithoutText", [](FakeAccessibleElement&) {}, true, "world"},
                    StaleFocusCase{"cellWithAnEmptyText", [](FakeAccessibleElement& e) { e.characters = 0; },
                                   true, "world"},
                    StaleFocusCase{"nothingSelectedInTheWindow", [](FakeAccessibleElement&) {}, false,
                                   "copied"},
                    StaleFocusCase{"cellWithItsOwnText", [](FakeAccessibleElement& e) { e.characters = 9; },
                                   true, "copied"},
                    StaleFocusCase{"emptyEditableField",
                                   [](FakeAccessibleElement& e) {
                                       e.role_ = AccessibleElement::InputRole::TextField;
                                       e.characters = 0;
                                   },
                                   true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

class TerminalInsertion : public CaptureRoads {
protected:
    void insert(const QString& text) { TextInsertionService::insertViaPaste(text, ports); }
};

TEST_F(TerminalInsertion, PastesWithShiftInsertFromBothSelectionsAndRestoresBoth)
{
    keyboard.terminal = Terminal::CopiesBySelecting;
    clipboard.contents = imageAndText;
    primary.copyFromElsewhere(QStringLiteral("the user's highlight"));
    const ClipboardContents primaryBefore = primary.contents;
    QString onClipboard, onPrimary;
    keyboard.onPaste = [&] {
        onClipboard = clipboard.text().value_or(QString());
        onPrimary = primary.text().value_or(QString());
        ++primary.reads; // the terminal fetches PRIMARY
    };

    insert(QStringLiteral("pasted words"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return clipboard.restores > 0 && primary.restores > 0; }, 3000));
    EXPECT_TRUE(sent("terminal paste"));
    EXPECT_FALSE(sent("paste"));
    EXPECT_EQ(onClipboard, QStringLiteral("pasted words"));
    EXPECT_EQ(onPrimary, QStringLiteral("pasted words"));
    EXPECT_EQ(clipboard.contents, imageAndText);
    EXPECT_EQ(primary.contents, primaryBefore);
}

TEST_F(TerminalInsertion, OtherProgramsKeepControlVAndTheirPrimarySelection)
{
    primary.copyFromElsewhere(QStringLiteral("the user's highlight"));
    keyboard.onPaste = [&] { ++clipboard.reads; };
    insert(QStringLiteral("pasted words"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return clipboard.restores > 0; }, 3000));
    EXPECT_TRUE(sent("paste"));
    EXPECT_FALSE(sent("terminal paste"));
    EXPECT_EQ(primary.changes, 1u);
}

// A program that takes the clipboard whenever its PRIMARY is read, but only after the capture has
// returned, as a busy one does.
class LateClipboardTaker : public CaptureRoads {
protected:
    void SetUp() override
    {
        ports.clipboardKeeper = &keeper;
        clipboard.contents = imageAndText;
        primary.copyFromElsewhere(QStringLiteral("highlighted words"));
        keyboard.ownsPrimary = true;
        keyboard.terminal = Terminal::CopiesBySelecting; // no copy key: the read is the only road
    }

    void programTakesTheClipboard()
    {
        keyboard.ownsClipboard = true;
        clipboard.copyFromElsewhere(QString());
    }

    ClipboardKeeper keeper{clipboard, keyboard, pump};
};

TEST_F(LateClipboardTaker, GetsTheUsersClipboardBackAcrossCapturesAndAnInsertion)
{
    ASSERT_EQ(capture().text, QStringLiteral("highlighted words"));
    EXPECT_EQ(clipboard.restores, 0);
    programTakesTheClipboard();
    // The next capture and an insertion start before the keeper has seen it: both must take the
    // kept clipboard for the user's, not the program's empty one.
    ASSERT_EQ(capture().text, QStringLiteral("highlighted words"));
    programTakesTheClipboard();
    keyboard.onPaste = [&] { ++clipboard.reads; };
    TextInsertionService::insertViaPaste(QStringLiteral("译文"), ports);

    ASSERT_TRUE(QTest::qWaitFor([&] { return sent("terminal paste") && clipboard.restores > 0; }, 5000));
    pump.advance(10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !keeper.isKeeping(); }, 3000));
    EXPECT_EQ(clipboard.contents, imageAndText);
    EXPECT_EQ(keyboard.journal,
              (std::vector<QString>{QStringLiteral("remember"), QStringLiteral("remember"),
                                    QStringLiteral("refocus"), QStringLiteral("terminal paste")}));
}

TEST_F(LateClipboardTaker, TakesTheProgramsClipboardOnlyWhileItMayStillBeTaken)
{
    ASSERT_EQ(capture().text, QStringLiteral("highlighted words"));
    programTakesTheClipboard();
    ASSERT_TRUE(QTest::qWaitFor([&] { return clipboard.contents == imageAndText; }, 3000));
    EXPECT_TRUE(keeper.isKeeping());
    keyboard.ownsClipboard = false; // given back

    // A copy, in another program or in this one, is the user's doing: it stays.
    for (const bool inTheProgram : {false, true}) {
        SCOPED_TRACE(inTheProgram ? "copied in the program" : "copied elsewhere");
        ASSERT_EQ(capture().text, QStringLiteral("highlighted words"));
        keyboard.ownsClipboard = inTheProgram;
        clipboard.copyFromElsewhere(QStringLiteral("copied by the user"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !keeper.isKeeping(); }, 3000));
        EXPECT_EQ(clipboard.text(), QStringLiteral("copied by the user"));
    }

    // Once the time is over the keeper lets go of its copy.
    ASSERT_EQ(capture().text, QStringLiteral("highlighted words"));
    pump.advance(10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !keeper.isKeeping(); }, 3000));
    const int restores = clipboard.restores;
    programTakesTheClipboard();
    QTest::qWait(150);
    EXPECT_EQ(clipboard.restores, restores);
}

} // namespace
} // namespace quenza
