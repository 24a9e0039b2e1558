#include "system/SelectionService.h"

#include "support/CopyingProgram.h"
#include "support/FakeAccessibility.h"
#include "support/FakeAccessibleElement.h"
#include "support/FakeClipboard.h"
#include "support/FakeEventPump.h"
#include "support/FakeKeyboard.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>

#include <cmath>
#include <limits>

namespace quenza {
namespace {

using test::FakeAccessibleElement;
using Role = AccessibleElement::InputRole;
using Subrole = AccessibleElement::InputSubrole;

const ClipboardContents imageAndText({{QStringLiteral("image/png"), QByteArray("\x89PNG-bytes", 10)},
                                      {QStringLiteral("text/plain"), QByteArray("before")}});

class SelectionCapture : public testing::Test {
protected:
    // Every log line is formatted too, so odd values pass through the log arguments as well.
    SelectionCapture() { QLoggingCategory::setFilterRules(QStringLiteral(QUENZA_APP_ID ".*.debug=true")); }
    ~SelectionCapture() override { QLoggingCategory::setFilterRules(QString()); }

    Selection capture() { return SelectionService::capture(ports); }

    std::shared_ptr<FakeAccessibleElement> focusEditableField(const QString& selected)
    {
        auto field = std::make_shared<FakeAccessibleElement>();
        field->role_ = Role::TextField;
        field->roleName = QStringLiteral("entry");
        field->range = TextRange{0, selected.size()};
        field->selected = selected;
        field->bounds = QRectF(100, 200, 40, 16);
        field->origin = QPointF(90, 195);
        field->extent = QSizeF(300, 26);
        accessibility.focused = [field] { return field; };
        return field;
    }

    void copyOnCopyKeys(const QString& text) { test::copyOnCopyKeys(keyboard, pump, clipboard, text); }

    test::FakeAccessibility accessibility;
    test::FakeClipboard clipboard;
    test::FakeKeyboard keyboard;
    test::FakeEventPump pump;
    DesktopPorts ports{accessibility, clipboard, keyboard, keyboard, pump};
};

TEST_F(SelectionCapture, ReadsAnEditableFieldDirectly)
{
    focusEditableField(QStringLiteral("  Hello world \n"));
    clipboard.contents = imageAndText;

    const Selection selection = capture();

    EXPECT_EQ(selection.text, QStringLiteral("  Hello world \n"));
    EXPECT_EQ(selection.screenRect, QRectF(100, 200, 40, 16));
    EXPECT_EQ(selection.focusedEditable, true);
    ASSERT_TRUE(selection.diag);
    EXPECT_EQ(selection.diag->app, QStringLiteral("org.example.Editor"));
    EXPECT_EQ(selection.diag->role, QStringLiteral("entry"));
    EXPECT_EQ(selection.diag->editable, QStringLiteral("true"));
    EXPECT_TRUE(selection.diag->manualAX);
    EXPECT_EQ(selection.diag->scene, QString());
    EXPECT_EQ(keyboard.journal, std::vector<QString>{QStringLiteral("remember")});
    EXPECT_EQ(clipboard.restores, 0);
    EXPECT_DOUBLE_EQ(pump.waited, 0.05);
}

TEST_F(SelectionCapture, FallsBackToTheFieldFrameOnlyForEditableElements)
{
    auto field = focusEditableField(QStringLiteral("word"));
    field->bounds.reset();
    EXPECT_EQ(capture().screenRect, QRectF(90, 195, 300, 26));

    field->extent = QSizeF(300, 401); // a container, not an anchor
    EXPECT_EQ(capture().screenRect, std::nullopt);

    field->role_ = Role::None;
    field->extent = QSizeF(300, 26);
    field->selectedTextSettable = false;
    accessibility.manualAccessibilityWorks = false;
    const Selection readOnly = capture();
    EXPECT_EQ(readOnly.focusedEditable, false);
    EXPECT_EQ(readOnly.screenRect, std::nullopt);
    EXPECT_EQ(readOnly.text, QStringLiteral("word"));
}

struct BoundsCase {
    const char* name;
    QRectF bounds;
    bool usable;
};

class SelectionBounds : public SelectionCapture, public testing::WithParamInterface<BoundsCase> {};

TEST_P(SelectionBounds, DecideWhetherTheSelectionAnchorsThePanel)
{
    auto view = focusEditableField(QStringLiteral("text"));
    view->role_ = Role::None; // read-only: no frame to fall back to
    accessibility.manualAccessibilityWorks = false;
    view->bounds = GetParam().bounds;

    const Selection selection = capture();

    EXPECT_EQ(selection.text, QStringLiteral("text"));
    EXPECT_EQ(selection.screenRect.has_value(), GetParam().usable);
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Limits, SelectionBounds,
                         testing::Values(BoundsCase{"OrdinaryLine", QRectF(10, 10, 80, 18), true},
                                         BoundsCase{"Caret", QRectF(10, 10, 0, 16), true},
                                         BoundsCase{"NothingAtAll", QRectF(10, 10, 0, 0), false},
                                         BoundsCase{"At120", QRectF(10, 10, 80, 120), true},
                                         BoundsCase{"Above120", QRectF(10, 10, 80, 121), false},
                                         BoundsCase{"FlippedHeight", QRectF(10, 130, 80, -20), true},
                                         BoundsCase{"HeightNotANumber", QRectF(10, 10, 80, nan), false},
                                         BoundsCase{"InfiniteOrigin", QRectF(-inf, nan, 80, 18), true},
                                         BoundsCase{"InfiniteHeight", QRectF(10, 10, 80, inf), false}),
                         [](const testing::TestParamInfo<BoundsCase>& info) { return info.param.name; });

TEST_F(SelectionCapture, CaretOnlyTakesTheClipboardRoadAndLeavesTheClipboardAsItWas)
{
    focusEditableField(QString());
    clipboard.contents = imageAndText;

    const Selection selection = capture();

    EXPECT_EQ(selection.text, QString());
    EXPECT_EQ(selection.focusedEditable, true);
    EXPECT_TRUE(selection.screenRect);
    EXPECT_TRUE(selection.diag);
    EXPECT_EQ(keyboard.journal, (std::vector<QString>{QStringLiteral("remember"), QStringLiteral("copy")}));
    EXPECT_EQ(clipboard.contents, imageAndText);
    EXPECT_EQ(clipboard.restores, 1);
    EXPECT_NEAR(pump.waited, 0.05 + 0.35, 0.021);
}

TEST_F(SelectionCapture, WithoutAnElementTheCopiedTextIsTakenAndTheClipboardRestored)
{
    clipboard.contents = imageAndText;
    copyOnCopyKeys(QStringLiteral("copied text"));

    const Selection selection = capture();

    EXPECT_EQ(selection.text, QStringLiteral("copied text"));
    EXPECT_EQ(selection.screenRect, std::nullopt);
    EXPECT_EQ(selection.focusedEditable, std::nullopt);
    EXPECT_EQ(selection.diag, std::nullopt);
    EXPECT_EQ(clipboard.contents, imageAndText);
}

TEST_F(SelectionCapture, AnEmptyClipboardStaysEmpty)
{
    copyOnCopyKeys(QStringLiteral("copied text"));
    EXPECT_EQ(capture().text, QStringLiteral("copied text"));
    EXPECT_TRUE(clipboard.contents.isEmpty());
}

TEST_F(SelectionCapture, BlanksCountFromAccessibilityButNotFromTheClipboard)
{
    auto field = focusEditableField(QStringLiteral(" \n "));
    EXPECT_EQ(capture().text, QStringLiteral(" \n "));

    field->selected = QString();
    copyOnCopyKeys(QStringLiteral(" \n\t"));
    EXPECT_EQ(capture().text, QString());
}

TEST_F(SelectionCapture, CopyWaitsForTheHotKeysModifiersToBeReleased)
{
    int polls = 0;
    keyboard.held = [&] { return polls < 5; };
    pump.onRun = [&] { ++polls; };
    capture();
    EXPECT_EQ(std::count(keyboard.journal.begin(), keyboard.journal.end(), QStringLiteral("copy")), 1);

    keyboard.journal.clear();
    keyboard.held = [] { return true; }; // never released in time: no copy at all
    const Selection selection = capture();
    EXPECT_EQ(keyboard.journal, std::vector<QString>{QStringLiteral("remember")});
    EXPECT_EQ(selection.text, QString());
    EXPECT_EQ(clipboard.restores, 2);
}

TEST_F(SelectionCapture, PollsBrieflyForAnEditableElementAfterEnablingAccessibility)
{
    auto label = std::make_shared<FakeAccessibleElement>();
    label->characters = 5;
    label->selected = QStringLiteral("label");
    accessibility.focused = [label] { return label; };

    Selection selection = capture();
    EXPECT_EQ(selection.focusedEditable, false);
    EXPECT_EQ(selection.text, QStringLiteral("label"));
    EXPECT_NEAR(pump.waited, 0.05 + 0.25, 0.041);

    // An application that builds its tree on demand offers the field a little later.
    auto field = std::make_shared<FakeAccessibleElement>();
    field->role_ = Role::TextArea;
    field->selected = QStringLiteral("field");
    const double offeredAt = pump.waited + 0.05 + 0.1;
    accessibility.focused = [&, label, field] { return pump.waited > offeredAt ? field : label; };
    selection = capture();
    EXPECT_EQ(selection.text, QStringLiteral("field"));
    EXPECT_EQ(selection.focusedEditable, true);

    accessibility.front.reset(); // nothing to enable: no poll
    accessibility.focused = [label] { return label; };
    const double before = pump.waited;
    capture();
    EXPECT_NEAR(pump.waited - before, 0.05, 1e-9);
}

struct EditabilityCase {
    const char* name;
    std::function<void(FakeAccessibleElement&)> setUp;
    std::optional<bool> editable;
};

class Editability : public SelectionCapture, public testing::WithParamInterface<EditabilityCase> {};

TEST_P(Editability, FirstMatchingSignalWins)
{
    auto element = std::make_shared<FakeAccessibleElement>();
    element->selected = QStringLiteral("x");
    GetParam().setUp(*element);
    accessibility.focused = [element] { return element; };
    accessibility.manualAccessibilityWorks = false;
    const Selection selection = capture();
    EXPECT_EQ(selection.focusedEditable, GetParam().editable);
    const char* expected = GetParam().editable ? (*GetParam().editable ? "true" : "false") : "nil";
    EXPECT_EQ(selection.diag->editable, QLatin1String(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Signals, Editability,
    testing::Values(EditabilityCase{"TextField", [](auto& e) { e.role_ = Role::TextField; }, true},
                    EditabilityCase{"ComboBox", [](auto& e) { e.role_ = Role::ComboBox; }, true},
                    EditabilityCase{"SecureField",
                                    [](auto& e) {
                                        e.subrole_ = Subrole::SecureTextField;
                                        e.characters = 3;
                                    },
                                    true},
                    EditabilityCase{"SettableValue",
                                    [](auto& e) {
                                        e.valueSettable = true;
                                        e.range = TextRange{};
                                    },
                                    true},
                    EditabilityCase{"SettableSelection", [](auto& e) { e.selectedTextSettable = true; },
                                    true},
                    EditabilityCase{"ReadableRange",
                                    [](auto& e) {
                                        e.range = TextRange{0, 1};
                                    },
                                    false},
                    EditabilityCase{"CharacterCount", [](auto& e) { e.characters = 12; }, false},
                    EditabilityCase{"InsertionLine", [](auto& e) { e.insertionLine = 0; }, false},
                    EditabilityCase{"NoSignal", [](auto&) {}, std::nullopt}),
    [](const testing::TestParamInfo<EditabilityCase>& info) { return info.param.name; });

TEST_F(SelectionCapture, KeepsRectAndEditabilityWhenNothingIsCaptured)
{
    auto field = focusEditableField(QString());
    field->app.reset();
    const Selection selection = capture();
    EXPECT_EQ(selection.text, QString());
    EXPECT_EQ(selection.screenRect, QRectF(100, 200, 40, 16));
    ASSERT_TRUE(selection.diag);
    EXPECT_EQ(selection.diag->app, QStringLiteral("?"));
    EXPECT_FALSE(selection.diag->manualAX);
}

TEST_F(SelectionCapture, LogsEachDecision)
{
    LogCapture log;
    auto field = focusEditableField(QStringLiteral("日本語 ok"));
    field->bounds = QRectF(10.9, 20.2, 55.5, 16);
    capture();
    EXPECT_EQ(log.texts(),
              (QStringList{QStringLiteral("聚焦: app=Editor role=entry editable=true"),
                           QStringLiteral("边界原始: x=10 y=20 w=55 h=16"),
                           QStringLiteral("AX 直读成功: 字符=6, 有边界=true, focusedEditable=true")}));

    log.clear();
    accessibility.focused = [] { return nullptr; };
    accessibility.manualAccessibilityWorks = false;
    capture();
    EXPECT_EQ(log.texts(),
              QStringList{QStringLiteral("未捕获到选区, 进入空输入态, 有边界=false, 可编辑=未知")});
}

TEST(FocusDiag, JsonKeepsFieldOrderAndNeedsEveryKey)
{
    FocusDiag diag{QStringLiteral("org.example.Editor"),
                   QStringLiteral("entry"),
                   QString(),
                   QStringLiteral("true"),
                   true,
                   {QStringLiteral("Text"), QStringLiteral("\"quoted\"")},
                   QStringLiteral("read")};
    const QByteArray json = diag.toJson();
    EXPECT_EQ(json, QByteArray(R"({"app":"org.example.Editor","role":"entry","subrole":"","editable":"true",)"
                               R"("manualAX":true,"attrs":["Text","\"quoted\""],"scene":"read"})"));
    EXPECT_EQ(FocusDiag::fromJson(json), diag);
    EXPECT_EQ(FocusDiag::fromJson(
                  R"({"app":"a","role":"","subrole":"","editable":"nil","manualAX":false,"attrs":[]})"),
              std::nullopt);
    EXPECT_EQ(
        FocusDiag::fromJson(
            R"({"app":"a","role":"","subrole":"","editable":"nil","manualAX":"no","attrs":[],"scene":""})"),
        std::nullopt);
    EXPECT_EQ(FocusDiag::fromJson("not json"), std::nullopt);
}

} // namespace
} // namespace quenza
