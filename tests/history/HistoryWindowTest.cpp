// The history window over a real store on a temporary file, offscreen.
#include "history/HistoryDatabase.h"
#include "history/HistoryListModel.h"
#include "history/HistoryRowDelegate.h"
#include "history/HistoryStore.h"
#include "history/HistoryView.h"
#include "history/HistoryWindowController.h"
#include "support/FakeClipboard.h"
#include "ui/EmptyStateView.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quenza;
using Content = HistoryView::Content;
using L = Language;

namespace {

class HistoryWindowTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("history.sqlite")); }

    // Rows oldest first, one second apart; the given languages or english → chinese.
    void insertRows(const QList<HistoryDatabase::Row>& rows)
    {
        HistoryDatabase(path()).insert(rows);
        store.reload();
    }
    void insertTexts(const QList<std::pair<QString, QString>>& pairs)
    {
        QList<HistoryDatabase::Row> rows;
        for (const auto& [source, translation] : pairs)
            rows.append({QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), m_ts++, source,
                         translation, QStringLiteral("english"), QStringLiteral("chinese")});
        insertRows(rows);
    }

    HistoryView& open()
    {
        controller.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(controller.window()));
        return *controller.view();
    }

    QStringList listedSources() const
    {
        QStringList sources;
        HistoryListModel* model = controller.view()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            sources.append(model->entry(row).sourceText);
        return sources;
    }

    void type(const QString& query)
    {
        QLineEdit* field = controller.view()->searchField();
        field->selectAll();
        QTest::keyClicks(field, query);
        if (query.isEmpty())
            field->clear();
        settle();
    }

    // The field's text, as pasted, once its search has answered.
    void enter(const QString& query)
    {
        controller.view()->searchField()->setText(query);
        settle();
    }

    // The search runs after a pause in typing, off the GUI thread.
    void settle() const
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !controller.view()->isSearchPending(); }, 5000));
    }

    QTemporaryDir m_dir;
    double m_ts = 1000;
    HistoryStore store{[] { return true; }, path()};
    test::FakeClipboard clipboard;
    HistoryWindowController controller{store, clipboard};
};

} // namespace

TEST_F(HistoryWindowTest, EmptyHistoryShowsTheEmptyStateAndDisablesClearing)
{
    HistoryView& view = open();
    EXPECT_EQ(controller.window()->windowTitle(), QStringLiteral("翻译历史"));
    EXPECT_EQ(controller.window()->size(), QSize(520, 440));
    EXPECT_EQ(view.content(), Content::empty);
    EXPECT_EQ(view.emptyState()->title(), QStringLiteral("暂无翻译历史"));
    EXPECT_EQ(view.emptyState()->description(),
              QStringLiteral("翻译会自动记录在本地。可在设置里关闭或清空。"));
    EXPECT_EQ(view.countLabel()->text(), QStringLiteral("0"));
    EXPECT_FALSE(view.clearButton()->isEnabled());
    EXPECT_EQ(view.searchField()->placeholderText(), QStringLiteral("搜索原文或译文"));
}

TEST_F(HistoryWindowTest, SearchWithoutMatchesShowsTheQueryAndKeepsTheCount)
{
    insertTexts({{QStringLiteral("apple pie"), QStringLiteral("苹果派")},
                 {QStringLiteral("pear"), QStringLiteral("梨")}});
    HistoryView& view = open();
    EXPECT_EQ(view.content(), Content::list);
    type(QStringLiteral("banana"));
    EXPECT_EQ(view.content(), Content::noResults);
    EXPECT_TRUE(view.noResultsState()->title().contains(QStringLiteral("banana")));
    EXPECT_EQ(view.countLabel()->text(), QStringLiteral("2"));
    EXPECT_TRUE(view.clearButton()->isEnabled());
}

TEST_F(HistoryWindowTest, QueryIsTrimmedOfSpacesAndTabsOnly)
{
    insertTexts({{QStringLiteral("apple pie"), QStringLiteral("苹果派")},
                 {QStringLiteral("pear"), QStringLiteral("梨")},
                 {QStringLiteral("apple\njuice"), QStringLiteral("苹果汁")}});
    open();
    const struct {
        QString query;
        QStringList sources;
    } cases[] = {
        {QStringLiteral("apple"), {QStringLiteral("apple\njuice"), QStringLiteral("apple pie")}},
        {QStringLiteral(" apple"), {QStringLiteral("apple\njuice"), QStringLiteral("apple pie")}},
        {QStringLiteral("\tapple \t"), {QStringLiteral("apple\njuice"), QStringLiteral("apple pie")}},
        // The full-width space of a Chinese or Japanese input method, and a no-break space.
        {QStringLiteral("\u3000apple\u3000"), {QStringLiteral("apple\njuice"), QStringLiteral("apple pie")}},
        {QStringLiteral("\u00a0apple"), {QStringLiteral("apple\njuice"), QStringLiteral("apple pie")}},
        {QStringLiteral("   "),
         {QStringLiteral("apple\njuice"), QStringLiteral("pear"), QStringLiteral("apple pie")}},
        {QStringLiteral("PEAR"), {QStringLiteral("pear")}},
    };
    for (const auto& c : cases) {
        enter(c.query);
        EXPECT_EQ(listedSources(), c.sources) << c.query.toStdString();
    }
    // A line break is part of the query: nothing stored holds "pie" after one.
    enter(QStringLiteral("\npie"));
    EXPECT_EQ(store.search(), QStringLiteral("\npie"));
}

TEST_F(HistoryWindowTest, UnknownLanguageTextsShowAutoAndChinese)
{
    HistoryEntry entry;
    entry.from = QStringLiteral("klingon");
    entry.to = QStringLiteral("");
    EXPECT_EQ(
        HistoryRowDelegate::languagePair(entry),
        QStringLiteral("%1 → %2").arg(Language(L::Auto).displayName(), Language(L::chinese).displayName()));
    entry.from = QStringLiteral("japanese");
    entry.to = QStringLiteral("english");
    EXPECT_EQ(HistoryRowDelegate::languagePair(entry),
              QStringLiteral("%1 → %2").arg(Language(L::japanese).displayName(),
                                            Language(L::english).displayName()));
}

// The abbreviated date (the month as a word or the locale's own date, no weekday) and the short
// time without seconds.
TEST(HistoryRowDate, AbbreviatedDateAndShortTimeOfTheLocale)
{
    const QLocale saved;
    const QDateTime date(QDate(2025, 6, 2), QTime(14, 5, 33));
    const struct {
        QLocale locale;
        QString text;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("Jun 2, 2025 2:05 PM")},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("2 Jun 2025 14:05")},
        {QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("2025年6月2日 14:05")},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("2. Juni 2025 14:05")},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(HistoryRowDelegate::dateText(date), c.text) << c.locale.name().toStdString();
    }
    QLocale::setDefault(saved);
    EXPECT_TRUE(HistoryRowDelegate::dateText(QDateTime()).isEmpty());
}

TEST_F(HistoryWindowTest, DeletingTheLastMatchShowsNoResultsWhileOthersRemain)
{
    insertTexts(
        {{QStringLiteral("apple"), QStringLiteral("苹果")}, {QStringLiteral("pear"), QStringLiteral("梨")}});
    HistoryView& view = open();
    type(QStringLiteral("pear"));
    ASSERT_EQ(listedSources(), QStringList{QStringLiteral("pear")});
    view.openContextMenu(0, view.list()->mapToGlobal(QPoint(10, 10)));
    auto* menu = view.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction* action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(texts, (QStringList{QStringLiteral("复制译文"), QStringLiteral("复制原文"), QStringLiteral("-"),
                                  QStringLiteral("删除")}));
    menu->findChild<QAction*>(QStringLiteral("delete"))->trigger();
    menu->close();
    EXPECT_EQ(view.content(), Content::noResults);
    EXPECT_EQ(view.countLabel()->text(), QStringLiteral("1"));
    type(QString());
    EXPECT_EQ(listedSources(), QStringList{QStringLiteral("apple")});
}

TEST_F(HistoryWindowTest, ListEndsAfterTheNewestTwoThousandWhileTheCountShowsAll)
{
    QList<HistoryDatabase::Row> rows;
    for (int i = 0; i < 2500; ++i)
        rows.append({QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), 1000.0 + i,
                     QStringLiteral("row %1").arg(i), QStringLiteral("行 %1").arg(i),
                     QStringLiteral("english"), QStringLiteral("chinese")});
    insertRows(rows);
    HistoryView& view = open();
    EXPECT_EQ(view.model()->rowCount(), 2000);
    EXPECT_EQ(view.model()->entry(0).sourceText, QStringLiteral("row 2499"));
    EXPECT_EQ(view.model()->entry(1999).sourceText, QStringLiteral("row 500"));
    EXPECT_EQ(view.countLabel()->text(), QLocale().toString(2500));
}

TEST_F(HistoryWindowTest, CopyButtonAndMenuCopyTheStoredTexts)
{
    insertTexts({{QStringLiteral("  Good morning"), QStringLiteral("早上好 ")}});
    HistoryView& view = open();
    QListView* list = view.list();
    const QRect row = list->visualRect(view.model()->index(0));
    ASSERT_TRUE(row.isValid());
    // The pointer comes over the row first, as a user's does: that opens the row's selectable text.
    const QPoint button = HistoryRowDelegate::copyButtonRect(row).center();
    QTest::mouseMove(list->viewport(), button);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, button);
    EXPECT_EQ(clipboard.text(), QStringLiteral("早上好 "));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(clipboard.changes, 1u) << "a click beside the button copies nothing";
    view.copySource(view.model()->entry(0));
    EXPECT_EQ(clipboard.text(), QStringLiteral("  Good morning"));
}

// The copy button shows the panel's check mark for a moment after it copied.
TEST_F(HistoryWindowTest, CopyButtonShowsTheCheckMarkForAMoment)
{
    insertTexts({{QStringLiteral("Good morning"), QStringLiteral("早上好")}});
    HistoryView& view = open();
    QListView* list = view.list();
    const QRect button = HistoryRowDelegate::copyButtonRect(list->visualRect(view.model()->index(0)));
    const auto buttonImage = [&] { return list->viewport()->grab(button).toImage(); };
    QTest::mouseMove(list->viewport(), button.center());
    const QImage before = buttonImage();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, button.center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return buttonImage() != before; }, 2000)) << "the check mark shows";
    EXPECT_TRUE(QTest::qWaitFor([&] { return buttonImage() == before; }, 3000)) << "and goes again";
}

// Escape and Control+W close the window, also while the search field has the keyboard.
TEST_F(HistoryWindowTest, EscapeAndControlWCloseTheWindow)
{
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Escape), Qt::CTRL | Qt::Key_W}) {
        HistoryView& view = open();
        view.searchField()->setFocus();
        QTest::keyClick(view.searchField(), keys.key(), keys.keyboardModifiers());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !controller.window()->isVisible(); }, 2000))
            << QKeySequence(keys).toString().toStdString();
    }
}

// The translation under the pointer is selectable text; the row's menu still opens over it.
TEST_F(HistoryWindowTest, TheTranslationUnderThePointerIsSelectable)
{
    insertTexts({{QStringLiteral("Good morning"), QStringLiteral("早上好")},
                 {QStringLiteral("Good night"), QStringLiteral("晚安")}});
    HistoryView& view = open();
    QListView* list = view.list();
    auto selectable = [&]() -> QLabel* {
        for (auto* label : list->viewport()->findChildren<QLabel*>(QStringLiteral("translation")))
            if (label->isVisible())
                return label;
        return nullptr;
    };
    view.searchField()->setFocus();
    ASSERT_TRUE(view.searchField()->hasFocus());
    for (int row : {0, 1, 0}) {
        const QRect rect = HistoryRowDelegate::translationRect(list->visualRect(view.model()->index(row)),
                                                               view.model()->entry(row));
        QTest::mouseMove(list->viewport(), rect.center());
        QLabel* label = selectable();
        ASSERT_NE(label, nullptr) << row;
        EXPECT_EQ(label->text(), view.model()->entry(row).translation);
        EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        EXPECT_EQ(label->geometry(), rect);
        int shown = 0;
        for (auto* other : list->viewport()->findChildren<QLabel*>(QStringLiteral("translation")))
            shown += other->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, 1) << "only the row under the pointer";
        EXPECT_TRUE(view.searchField()->hasFocus()) << "typing still goes to the search";
    }
    // A click takes the focus, for Control-C on a part.
    QTest::mouseClick(selectable(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(selectable()->hasFocus());
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2), selectable()->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(selectable(), &rightClick);
    auto* menu = view.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr) << "the row's menu opens over the translation";
    menu->close();
    // A new list (a search) takes the selectable text away with the old rows.
    type(QStringLiteral("night"));
    EXPECT_EQ(selectable(), nullptr);
    QTest::mouseMove(list->viewport(), list->visualRect(view.model()->index(0)).center());
    ASSERT_NE(selectable(), nullptr);
    EXPECT_EQ(selectable()->text(), QStringLiteral("晚安"));
}

TEST_F(HistoryWindowTest, ClearEmptiesTheHistory)
{
    insertTexts({{QStringLiteral("a"), QStringLiteral("b")}});
    HistoryView& view = open();
    QTest::mouseClick(view.clearButton(), Qt::LeftButton);
    EXPECT_EQ(view.content(), Content::empty);
    EXPECT_EQ(HistoryDatabase(path()).rows().size(), 0);
}

TEST_F(HistoryWindowTest, ClosingKeepsSizePositionAndSearch)
{
    insertTexts(
        {{QStringLiteral("apple"), QStringLiteral("苹果")}, {QStringLiteral("pear"), QStringLiteral("梨")}});
    open();
    QWidget* window = controller.window();
    window->resize(600, 500);
    window->move(40, 50);
    type(QStringLiteral("pear"));
    const QRect geometry = window->geometry();
    window->close();
    EXPECT_FALSE(window->isVisible());
    open();
    EXPECT_EQ(controller.window(), window);
    EXPECT_EQ(window->geometry(), geometry);
    EXPECT_EQ(controller.view()->searchField()->text(), QStringLiteral("pear"));
    EXPECT_EQ(listedSources(), QStringList{QStringLiteral("pear")});
}

// Recording while nothing shows the list writes the row and counts it without reading the list
// again; the window shows the same rows as a full reload would.
TEST_F(HistoryWindowTest, RecordsWhileClosedShowWhenOpenedAndAtOnceWhileOpen)
{
    insertTexts({{QStringLiteral("old"), QStringLiteral("旧")}});
    QSignalSpy entriesChanged(&store, &HistoryStore::entriesChanged);
    store.record(QStringLiteral("new"), QStringLiteral("新"), L::english, L::chinese);
    EXPECT_EQ(store.totalCount(), 2);
    EXPECT_EQ(entriesChanged.count(), 0);

    HistoryView& view = open();
    EXPECT_EQ(listedSources(), (QStringList{QStringLiteral("new"), QStringLiteral("old")}));
    store.record(QStringLiteral("newer"), QStringLiteral("更新"), L::english, L::chinese);
    EXPECT_EQ(listedSources(),
              (QStringList{QStringLiteral("newer"), QStringLiteral("new"), QStringLiteral("old")}));
    EXPECT_EQ(view.countLabel()->text(), QStringLiteral("3"));

    // Hidden with a search in effect: the reopened window applies it to the new row too.
    type(QStringLiteral("new"));
    controller.window()->close();
    store.record(QStringLiteral("brand new"), QStringLiteral("全新"), L::english, L::chinese);
    store.record(QStringLiteral("other"), QStringLiteral("别的"), L::english, L::chinese);
    EXPECT_EQ(store.totalCount(), 5);
    open();
    EXPECT_EQ(listedSources(),
              (QStringList{QStringLiteral("brand new"), QStringLiteral("newer"), QStringLiteral("new")}));
    EXPECT_EQ(view.countLabel()->text(), QStringLiteral("5"));
}

TEST_F(HistoryWindowTest, StaleListIsReadAgainWhenAskedForWithoutTheWindow)
{
    insertTexts({{QStringLiteral("old"), QStringLiteral("旧")}});
    store.record(QStringLiteral("new"), QStringLiteral("新"), L::english, L::chinese);
    ASSERT_EQ(store.entries().size(), 2);
    EXPECT_EQ(store.entries().first().sourceText, QStringLiteral("new"));
    // A repeated translation adds no row and changes no count.
    store.record(QStringLiteral("new"), QStringLiteral("新"), L::english, L::chinese);
    EXPECT_EQ(store.totalCount(), 2);
}

// Typing on narrows the list in memory; the rows must be those the database gives for the query.
TEST_F(HistoryWindowTest, NarrowingASearchGivesTheRowsOfTheQueryItself)
{
    insertTexts({{QStringLiteral("Apple pie recipe"), QStringLiteral("苹果派食谱")},
                 {QStringLiteral("apple_juice 100%"), QStringLiteral("苹果汁")},
                 {QStringLiteral("a pple"), QStringLiteral("分开的")},
                 {QStringLiteral("Grüße aus Köln"), QStringLiteral("来自科隆的问候")},
                 {QStringLiteral("emoji 😀 here"), QStringLiteral("表情")},
                 {QStringLiteral("ÄPFEL und äpfel"), QStringLiteral("苹果")},
                 {QStringLiteral("tab\there"), QStringLiteral("制表符")}});
    open();
    HistoryStore fresh([] { return true; }, path());
    const QStringList typed[] = {
        {QStringLiteral("a"), QStringLiteral("ap"), QStringLiteral("app"), QStringLiteral("APPLE"),
         QStringLiteral("APPLE_"), QStringLiteral("APPLE_j")},
        {QStringLiteral("p"), QStringLiteral("p%e"), QStringLiteral("p%e "), QStringLiteral("p%e r")},
        {QStringLiteral("_"), QStringLiteral("_😀"), QStringLiteral("_😀_")},
        {QStringLiteral("ä"), QStringLiteral("äp"), QStringLiteral("äpf")},
        {QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("100%")},
        {QStringLiteral("苹"), QStringLiteral("苹果"), QStringLiteral("苹果派")},
        {QStringLiteral("ü"), QStringLiteral("Grü"), QStringLiteral("Ü")},
    };
    for (const QStringList& steps : typed) {
        for (const QString& query : steps) {
            enter(query);
            fresh.setSearch(store.search()); // the query as the window applies it, trimmed
            fresh.reload();
            QStringList expected;
            for (const HistoryEntry& entry : fresh.entries())
                expected.append(entry.sourceText);
            EXPECT_EQ(listedSources(), expected) << query.toStdString();
        }
        enter(QString());
    }

    // A row recorded while a search is shown counts for the next, narrower search.
    enter(QStringLiteral("pie"));
    store.record(QStringLiteral("pie chart"), QStringLiteral("饼图"), L::english, L::chinese);
    enter(QStringLiteral("pie c"));
    EXPECT_EQ(listedSources(), QStringList{QStringLiteral("pie chart")});
}

TEST(HistoryStoreLike, MatchesLikeSqlite)
{
    const struct {
        const char* text;
        const char* search;
        bool matches;
    } cases[] = {
        {"Hello World", "WORLD", true},
        {"Hello", "h_llo", true},
        {"Hello", "h__lo", true},
        {"Hello", "h%o", true},
        {"Hello", "hx%", false},
        {"Äpfel", "äpfel", false},
        {"abc", "", true},
        {"", "a", false},
        {"", "%", true},
        {"a😀b", "a_b", true},
        {"a😀b", "a__b", false},
        {"mississippi", "issip", true},
        {"mississippi", "s%s%s%s", true},
        {"mississippi", "s%s%s%s%s", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HistoryStore::likeMatches(QString::fromUtf8(c.text), QString::fromUtf8(c.search)),
                  c.matches)
            << c.text << " / " << c.search;
    EXPECT_FALSE(HistoryStore::likeMatches(QStringLiteral("ab\0cd"), QStringLiteral("cd")))
        << "the text ends at its NUL, as for SQLite";
}
