// Each window, open while the theme switches from light to dark and back, takes the new colours
// in every text and symbol it colours itself. The pictures after each switch are saved to be
// looked at.
#include "history/HistoryDatabase.h"
#include "history/HistoryListModel.h"
#include "history/HistoryRowDelegate.h"
#include "history/HistoryStore.h"
#include "history/HistoryView.h"
#include "history/HistoryWindowController.h"
#include "onboarding/OnboardingFixture.h"
#include "panel/PanelEmptyState.h"
#include "panel/TranslationTextView.h"
#include "settings/ViewsFixture.h"
#include "settings/views/LoginView.h"
#include "settings/views/SettingsView.h"
#include "support/FakeClipboard.h"
#include "support/Screenshots.h"
#include "support/TestTheme.h"
#include "update/VersionHistoryView.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace quenza;
using namespace quenza::test;

namespace {

int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The strongest colour of a symbol: a tinted symbol is its colour at varying opacity.
QColor symbolInk(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QColor ink(0, 0, 0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor pixel = image.pixelColor(x, y); pixel.alpha() > ink.alpha())
                ink = pixel;
    ink.setAlpha(255);
    return ink;
}

// The pixel of a text that stands out most from the window's background, as the screen shows it.
QColor textInk(QWidget& widget)
{
    const QColor background = QApplication::palette().color(QPalette::Window);
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(background);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QColor ink = background;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor pixel = image.pixelColor(x, y); distance(pixel, background) > distance(ink, background))
                ink = pixel;
    return ink;
}

QLabel* labelWithText(QWidget& root, const QString& text)
{
    for (QLabel* label : root.findChildren<QLabel*>())
        if (label->text() == text)
            return label;
    return nullptr;
}

// One open window and the elements whose colour it computes, each giving its colour as drawn.
struct Opened {
    QWidget* window = nullptr;
    std::vector<std::pair<const char*, std::function<QColor()>>> elements;
};

struct Windows {
    // Each fixture holds the keychain for its time, so only the case's own one is made.
    std::unique_ptr<ViewsFixture> views;
    std::unique_ptr<SettingsView> settings;
    std::unique_ptr<LoginView> login;
    QTemporaryDir historyDir;
    std::unique_ptr<HistoryStore> history;
    FakeClipboard clipboard;
    std::unique_ptr<HistoryWindowController> historyWindow;
    QNetworkAccessManager network;
    std::unique_ptr<VersionHistoryView> versions;
    std::unique_ptr<OnboardingFixture> onboarding;
    std::unique_ptr<PanelEmptyState> panelEmpty;
    std::unique_ptr<TranslationTextView> translation;
};

struct Case {
    const char* name;
    std::function<Opened(Windows&)> open;
};

Opened openSettings(Windows& w)
{
    w.views = std::make_unique<ViewsFixture>();
    w.settings = std::make_unique<SettingsView>(w.views->stores(), w.views->desktop());
    SettingsView& view = *w.settings;
    view.show();
    QLabel* caption = nullptr;
    for (QLabel* label : view.findChildren<QLabel*>())
        if (!caption && label->wordWrap() && label->font().pixelSize() == 11 && !label->text().isEmpty())
            caption = label;
    EXPECT_NE(caption, nullptr) << "a hint line under a setting";
    return {&view,
            {{"tab icon", [&view] { return symbolInk(view.tabIcon(0).pixmap(16, 16)); }},
             {"hint line", [caption] { return textInk(*caption); }}}};
}

Opened openSignIn(Windows& w)
{
    w.views = std::make_unique<ViewsFixture>();
    w.login = std::make_unique<LoginView>(*w.views->auth, [] {}, [] {});
    LoginView& view = *w.login;
    view.show();
    QLabel* orLabel = labelWithText(view, QStringLiteral("或"));
    EXPECT_NE(orLabel, nullptr);
    return {&view, {{"或", [orLabel] { return textInk(*orLabel); }}}};
}

Opened openHistory(Windows& w)
{
    const QString path = w.historyDir.filePath(QStringLiteral("history.sqlite"));
    w.history = std::make_unique<HistoryStore>([] { return true; }, path);
    HistoryDatabase(path).insert({{QStringLiteral("A1B2C3D4-0000-0000-0000-000000000001"), 1000,
                                   QStringLiteral("Good morning"), QStringLiteral("早上好"),
                                   QStringLiteral("english"), QStringLiteral("chinese")}});
    w.history->reload();
    w.historyWindow = std::make_unique<HistoryWindowController>(*w.history, w.clipboard);
    w.historyWindow->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.historyWindow->window()));
    HistoryView& view = *w.historyWindow->view();
    QListView* list = view.list();
    EXPECT_TRUE(QTest::qWaitFor([&view] { return view.model()->rowCount() == 1; }, 5000));
    const QModelIndex row = view.model()->index(0);
    // Under the pointer the row's translation is a selectable label of its own.
    QTest::mouseMove(list->viewport(), QPoint(1, 1));
    QTest::mouseMove(list->viewport(),
                     HistoryRowDelegate::translationRect(list->visualRect(row), view.model()->entry(0)).center());
    QLabel* translation = list->viewport()->findChild<QLabel*>(QStringLiteral("translation"));
    if (!translation)
        return {};
    return {w.historyWindow->window(),
            {{"row translation", [translation] { return textInk(*translation); }},
             {"count", [&view] { return textInk(*view.countLabel()); }}}};
}

Opened openVersionHistory(Windows& w)
{
    w.versions = std::make_unique<VersionHistoryView>(w.network, QUrl(QStringLiteral("http://127.0.0.1:9/feed.xml")));
    VersionHistoryView& view = *w.versions;
    view.show();
    QLabel* placeholder = labelWithText(view, QStringLiteral("选择左侧版本查看更新说明"));
    EXPECT_NE(placeholder, nullptr);
    return {&view, {{"placeholder", [placeholder] { return textInk(*placeholder); }}}};
}

Opened openOnboarding(Windows& w)
{
    w.onboarding = std::make_unique<OnboardingFixture>();
    w.onboarding->show();
    QWidget& card = w.onboarding->window();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&card));
    QLabel* tryIt = labelWithText(card, QStringLiteral("现在就试试：双击 Shift 即可继续"));
    EXPECT_NE(tryIt, nullptr);
    return {&card, {{"hint", [tryIt] { return textInk(*tryIt); }}}};
}

Opened openPanelEmptyState(Windows& w)
{
    w.panelEmpty = std::make_unique<PanelEmptyState>(PanelSymbol::cursorIbeam, QStringLiteral("选中文本后双击 Shift"));
    PanelEmptyState& view = *w.panelEmpty;
    view.show();
    QLabel* text = labelWithText(view, view.text());
    QLabel* symbol = nullptr;
    for (QLabel* label : view.findChildren<QLabel*>())
        if (!label->pixmap().isNull())
            symbol = label;
    EXPECT_NE(symbol, nullptr);
    return {&view,
            {{"text", [text] { return textInk(*text); }},
             {"symbol", [symbol] { return symbolInk(symbol->pixmap()); }}}};
}

Opened openPanelTranslation(Windows& w)
{
    w.translation = std::make_unique<TranslationTextView>(15, 23);
    TranslationTextView& view = *w.translation;
    view.setText(QStringLiteral("早上好"));
    view.resize(200, view.heightForWidth(200));
    view.show();
    return {&view, {{"translation", [&view] { return textInk(view); }}}};
}

struct Switch {
    const char* from;
    const char* to;
};

void PrintTo(const Case& window, std::ostream* out)
{
    *out << window.name;
}

void PrintTo(const Switch& change, std::ostream* out)
{
    *out << change.from << " to " << change.to;
}

class ThemeSwitchTest : public ::testing::TestWithParam<std::tuple<Case, Switch>> {
protected:
    void TearDown() override { theme.apply(QStringLiteral("light")); }
    TestTheme theme;
};

TEST_P(ThemeSwitchTest, EveryComputedColourFollowsTheSwitchAtOnce)
{
    const auto& [window, change] = GetParam();
    theme.apply(QString::fromUtf8(change.from));
    const QColor oldText = QApplication::palette().color(QPalette::WindowText);
    Windows windows;
    const Opened opened = window.open(windows);
    ASSERT_NE(opened.window, nullptr);
    QCoreApplication::processEvents();
    for (const auto& [element, ink] : opened.elements)
        ASSERT_LT(distance(ink(), oldText), distance(ink(), QApplication::palette().color(QPalette::Base)))
            << element << " is drawn in the first theme's text colour";

    theme.apply(QString::fromUtf8(change.to));
    // The new palette reaches the widgets through the event loop.
    QCoreApplication::processEvents();
    const QColor newText = QApplication::palette().color(QPalette::WindowText);
    for (const auto& [element, ink] : opened.elements)
        EXPECT_LT(distance(ink(), newText), distance(ink(), oldText))
            << element << " still has the old theme's colour";
    // Every text tinted from the palette (the captions and hints at lower opacity) as well.
    for (QWidget* widget : opened.window->findChildren<QWidget*>()) {
        const QColor text = widget->palette().color(QPalette::WindowText);
        if (widget->testAttribute(Qt::WA_SetPalette) && text.alpha() < 255) {
            EXPECT_EQ(text.rgb(), newText.rgb()) << widget->metaObject()->className() << " "
                                                 << widget->objectName().toStdString();
        }
    }
    QTest::qWait(20);
    opened.window->grab().save(
        screenshotPath(QStringLiteral("theme-%1-%2-to-%3")
                           .arg(QString::fromUtf8(window.name), QString::fromUtf8(change.from),
                                QString::fromUtf8(change.to))));
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Case, Switch>>& info)
{
    const Case& window = std::get<0>(info.param);
    const Switch& change = std::get<1>(info.param);
    return std::string(window.name) + "_" + change.from + "_to_" + change.to;
}

INSTANTIATE_TEST_SUITE_P(Windows, ThemeSwitchTest,
                         ::testing::Combine(::testing::Values(Case{"settings", openSettings},
                                                              Case{"signin", openSignIn},
                                                              Case{"history", openHistory},
                                                              Case{"versionhistory", openVersionHistory},
                                                              Case{"onboarding", openOnboarding},
                                                              Case{"panelempty", openPanelEmptyState},
                                                              Case{"paneltranslation", openPanelTranslation}),
                                            ::testing::Values(Switch{"light", "dark"}, Switch{"dark", "light"})),
                         caseName);

} // namespace
