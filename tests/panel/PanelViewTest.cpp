#include "SessionFixture.h"
#include "panel/FeedbackForm.h"
#include "panel/MicButton.h"
#include "panel/PanelEmptyState.h"
#include "panel/PanelErrorState.h"
#include "panel/PanelFooter.h"
#include "panel/ResultArea.h"
#include "panel/TranslationTextView.h"
#include "panel/TranslationPanelView.h"
#include "support/ChatCompletionEvents.h"
#include "support/FakeWindowSystem.h"
#include "support/LocalHttpServer.h"
#include "ui/HoverButton.h"
#include "ui/PanelPopover.h"
#include "ui/PanelSpinner.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace quenza;
using namespace quenza::test;
using namespace std::chrono_literals;
using Phase = TranslationViewModel::Phase;
using FeedbackPhase = quenza::SessionFeedback::FeedbackPhase;

namespace {

class PanelViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.useCustomService(server.url());
        f.settings.setDefaultTargetLanguageRaw(QStringLiteral("chinese"));
        f.settings.setSecondaryLanguageRaw(QStringLiteral("japanese"));
    }

    TranslationPanelView& makeView()
    {
        TranslationPanelView::Callbacks callbacks;
        callbacks.onClose = [this] { ++closeCount; };
        callbacks.onReply = [this] { ++replyCount; };
        callbacks.onContentHeight = [this](qreal height) { reportedHeights.append(height); };
        view = std::make_unique<TranslationPanelView>(f.session, windows, std::move(callbacks));
        view->show();
        view->activateWindow();
        QCoreApplication::processEvents();
        return *view;
    }

    bool waitForPhase(Phase::Kind kind)
    {
        return QTest::qWaitFor([&] { return f.session.phase().kind() == kind; }, 5000);
    }

    // A stream that sends its pieces and then waits, so the session stays in streaming.
    void serveOpenStream(const QStringList& pieces)
    {
        LocalHttpServer::Reply reply(200);
        reply.header("Content-Type", "text/event-stream");
        for (const QString& piece : pieces)
            reply.piece(pieceEvent(piece));
        server.enqueue(reply.stall());
    }

    void serveStream(const QStringList& pieces, std::optional<std::pair<int, int>> usage = std::nullopt)
    {
        LocalHttpServer::Reply reply(200);
        reply.header("Content-Type", "text/event-stream");
        for (const QString& piece : pieces)
            reply.piece(pieceEvent(piece));
        if (usage)
            reply.piece(usageEvent(usage->first, usage->second));
        server.enqueue(reply.piece(doneEvent()));
    }

    // A compose or reply session whose translation came from the history.
    void translateFromHistory(const QString& source, const QString& translation)
    {
        f.reuseFromHistory(translation);
        f.session.setSourceText(source);
        f.session.translateNow();
        ASSERT_EQ(f.session.phase().kind(), Phase::done);
    }

    QString hint() const
    {
        QLabel* label = view->footer()->hintLabel();
        return label->isVisibleTo(view.get()) ? label->text() : QString();
    }

    static bool shown(const QWidget* widget, const QWidget* root)
    {
        return widget && widget->isVisibleTo(root);
    }

    LocalHttpServer server;
    SessionFixture f;
    FakeWindowSystem windows;
    std::unique_ptr<TranslationPanelView> view;
    int closeCount = 0;
    int replyCount = 0;
    QList<qreal> reportedHeights;
};

TEST_F(PanelViewTest, SelectionModeHasNoInputRowsAndNoResultBeforeARequest)
{
    TranslationPanelView& v = makeView();
    EXPECT_EQ(v.inputDivider(), nullptr);
    EXPECT_EQ(v.sourceEditor(), nullptr);
    EXPECT_EQ(v.contextButton(), nullptr);
    EXPECT_EQ(v.translateButton(), nullptr);
    EXPECT_FALSE(shown(v.resultSection(), &v));
    EXPECT_FALSE(shown(v.headerSpinner(), &v));
    EXPECT_TRUE(shown(v.pinButton(), &v));
    EXPECT_TRUE(shown(v.closeButton(), &v));
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST_F(PanelViewTest, ARequestShowsTheSpinnerThenTheGrowingText)
{
    serveOpenStream({QStringLiteral("你好"), QStringLiteral("，世界")});
    f.session.setSource(QStringLiteral("Hello, world"), true, std::nullopt);
    TranslationPanelView& v = makeView();

    ASSERT_EQ(f.session.phase().kind(), Phase::loading);
    EXPECT_TRUE(shown(v.headerSpinner(), &v));
    EXPECT_TRUE(shown(v.resultSection(), &v));
    EXPECT_EQ(v.resultArea()->display(), ResultArea::Display::waiting);
    EXPECT_FALSE(shown(v.footer()->copyButton(), &v));
    EXPECT_EQ(hint(), QString());

    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return v.resultArea()->translationView()->text() == u"你好，世界"; }, 5000));
    EXPECT_EQ(f.session.phase().kind(), Phase::streaming);
    EXPECT_FALSE(shown(v.headerSpinner(), &v));
    EXPECT_EQ(v.resultArea()->display(), ResultArea::Display::content);
    EXPECT_TRUE(shown(v.footer()->copyButton(), &v));
    EXPECT_EQ(hint(), u"Ctrl+↩ 替换原文");
}

TEST_F(PanelViewTest, AFinishedTranslationShowsItsTokenCount)
{
    serveStream({QStringLiteral("早上好")}, std::pair{1200, 34});
    f.session.setSource(QStringLiteral("Good morning"), false, std::nullopt);
    TranslationPanelView& v = makeView();
    ASSERT_TRUE(waitForPhase(Phase::done));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.session.lastTokens().has_value(); }, 2000));

    EXPECT_TRUE(shown(v.footer()->tokenLabel(), &v));
    EXPECT_EQ(v.footer()->tokenLabel()->text(), u"~1234 tok");
    EXPECT_FALSE(shown(v.footer()->historyBadge(), &v));
    // A foreign selection without an insert target: reply, and no primary action.
    EXPECT_TRUE(shown(v.footer()->replyButton(), &v));
    EXPECT_EQ(hint(), QString());
}

TEST_F(PanelViewTest, AnErrorHidesThePartialTextAndRetrySendsAgain)
{
    LocalHttpServer::Reply partial(200);
    partial.header("Content-Type", "text/event-stream");
    server.enqueue(partial.piece(pieceEvent(QStringLiteral("部分"))).cutOff());
    server.enqueue(LocalHttpServer::Reply(401).body("{\"error\":\"denied\"}"));
    f.session.setSource(QStringLiteral("Some text"), false, std::nullopt);
    TranslationPanelView& v = makeView();
    ASSERT_TRUE(waitForPhase(Phase::error));

    EXPECT_EQ(v.resultArea()->display(), ResultArea::Display::error);
    EXPECT_TRUE(shown(v.resultArea()->errorState(), &v));
    EXPECT_FALSE(shown(v.resultArea()->scrollArea(), &v));
    EXPECT_EQ(v.resultArea()->errorState()->message(), f.session.phase().message());
    EXPECT_FALSE(f.session.phase().message().isEmpty());

    const qsizetype before = server.requests().size();
    serveOpenStream({QStringLiteral("好")});
    QTest::mouseClick(v.resultArea()->errorState()->retryButton(), Qt::LeftButton);
    EXPECT_TRUE(server.waitForRequests(before + 1));
    EXPECT_NE(v.resultArea()->display(), ResultArea::Display::error);
}

TEST_F(PanelViewTest, ComposeWithoutLiveTranslationTranslatesOnTheButtonOrControlReturn)
{
    f.session.prepareManualInput(false, std::nullopt);
    TranslationPanelView& v = makeView();
    ASSERT_NE(v.sourceEditor(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.sourceEditor()->hasFocus(); }, 1000));
    EXPECT_TRUE(shown(v.inputDivider(), &v));
    EXPECT_TRUE(shown(v.contextButton(), &v));
    EXPECT_FALSE(shown(v.resultSection(), &v));
    ASSERT_TRUE(shown(v.translateButton(), &v));
    EXPECT_FALSE(v.translateButton()->isEnabled());
    EXPECT_EQ(v.translateTitle()->text(), u"翻译");
    EXPECT_TRUE(shown(v.translateKeyHint(), &v));
    EXPECT_EQ(v.translateKeyHint()->text(), u"Ctrl+↩");

    QTest::keyClicks(v.sourceEditor(), QStringLiteral("   "));
    EXPECT_FALSE(v.translateButton()->isEnabled());
    QTest::keyClicks(v.sourceEditor(), QStringLiteral("hello"));
    EXPECT_EQ(f.session.sourceText(), u"   hello");
    EXPECT_TRUE(v.translateButton()->isEnabled());
    EXPECT_FALSE(shown(v.resultSection(), &v));

    server.enqueue(LocalHttpServer::Reply::silent());
    QTest::keyClick(v.sourceEditor(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(f.session.phase().kind(), Phase::loading);
    EXPECT_EQ(v.sourceEditor()->toPlainText(), u"   hello");
    EXPECT_EQ(v.translateTitle()->text(), u"翻译中…");
    EXPECT_FALSE(shown(v.translateKeyHint(), &v));
    EXPECT_FALSE(v.translateButton()->isEnabled());
    EXPECT_TRUE(shown(v.headerSpinner(), &v));
    EXPECT_TRUE(server.waitForRequests(1));
}

TEST_F(PanelViewTest, TheTranslateButtonGoesOnceThereIsATranslation)
{
    f.session.prepareManualInput(false, std::nullopt);
    TranslationPanelView& v = makeView();
    translateFromHistory(QStringLiteral("hello"), QStringLiteral("你好"));
    EXPECT_FALSE(shown(v.translateButton(), &v));
    EXPECT_TRUE(shown(v.resultSection(), &v));
}

TEST_F(PanelViewTest, ComposeWithLiveTranslationShowsTheResultSectionAsSoonAsThereIsText)
{
    f.settings.setLiveTranslate(true);
    f.session.prepareManualInput(false, std::nullopt);
    TranslationPanelView& v = makeView();
    EXPECT_FALSE(shown(v.translateButton(), &v));
    EXPECT_FALSE(shown(v.resultSection(), &v));

    QTest::keyClicks(v.sourceEditor(), QStringLiteral("hi"));
    EXPECT_TRUE(shown(v.resultSection(), &v));
    EXPECT_FALSE(shown(v.translateButton(), &v));
    EXPECT_EQ(f.session.phase().kind(), Phase::idle);
    EXPECT_EQ(f.clock.pendingCount(), 1);
}

TEST_F(PanelViewTest, TheLiveInputHintShowsOnlyForAnEmptyLiveComposeSource)
{
    struct Case {
        PanelMode mode;
        bool live;
        QString source;
        bool hint;
    };
    for (const Case& c : {Case{PanelMode::compose, true, QString(), true},
                          Case{PanelMode::reply, true, QStringLiteral(" \n "), true},
                          Case{PanelMode::compose, false, QString(), false},
                          Case{PanelMode::compose, true, QStringLiteral("x"), false},
                          Case{PanelMode::selection, true, QString(), false}}) {
        f.settings.setLiveTranslate(c.live);
        if (c.mode == PanelMode::reply)
            f.session.prepareReply(QStringLiteral("msg"), Language::english);
        else
            f.session.prepareManualInput(false, std::nullopt);
        if (c.mode == PanelMode::selection) {
            server.enqueue(LocalHttpServer::Reply::silent());
            f.session.setSource(QStringLiteral("   "), false, std::nullopt);
        }
        f.session.setSourceText(c.source);
        ResultArea area(f.session, 320);
        area.show();
        EXPECT_EQ(area.display(), ResultArea::Display::emptyState);
        EXPECT_EQ(area.emptyState()->isVisibleTo(&area), c.hint)
            << int(c.mode) << c.live << c.source.toStdString();
        if (c.hint) {
            EXPECT_EQ(area.emptyState()->text(), u"输入文字，自动翻译。");
        }
    }
}

struct HintCase {
    const char* name;
    PanelMode mode;
    bool insertTarget;
    const char* hint;
    const char* copiedHint; // after a copy, when the action copies
};

class PanelHintTest : public PanelViewTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(PanelHintTest, TellsWhatControlReturnDoes)
{
    const HintCase& c = GetParam();
    QStringList inserted;
    f.session.output().setInsertHandler([&](const QString& text) { inserted.append(text); });
    f.clipboard.copyFromElsewhere(QStringLiteral("before"));
    f.reuseFromHistory(QStringLiteral("你好"));
    if (c.mode == PanelMode::selection) {
        f.session.setSource(QStringLiteral("hello"), c.insertTarget, std::nullopt);
    } else {
        if (c.mode == PanelMode::reply) {
            // A background is sent along, so the history is not asked.
            f.session.prepareReply(QStringLiteral("msg"), Language::chinese);
            serveStream({QStringLiteral("你好")});
        } else {
            f.session.prepareManualInput(c.insertTarget, std::nullopt);
        }
        f.session.setSourceText(QStringLiteral("hello"));
        f.session.translateNow();
        ASSERT_TRUE(waitForPhase(Phase::done));
    }
    TranslationPanelView& v = makeView();
    ASSERT_EQ(f.session.translatedText(), u"你好");
    EXPECT_EQ(hint(), QString::fromUtf8(c.hint));

    QTest::keyClick(&v, Qt::Key_Return, Qt::ControlModifier);
    const PrimaryAction action = f.session.output().primaryAction();
    if (action == PrimaryAction::replace || action == PrimaryAction::insert) {
        EXPECT_EQ(inserted, QStringList{QStringLiteral("你好")});
    } else if (action == PrimaryAction::copy) {
        EXPECT_EQ(f.clipboard.text().value_or(QString()), u"你好");
        EXPECT_EQ(hint(), QString::fromUtf8(c.copiedHint));
        f.clock.advance(1s);
        EXPECT_EQ(hint(), QString::fromUtf8(c.hint));
    } else {
        EXPECT_TRUE(inserted.isEmpty());
        EXPECT_EQ(f.clipboard.text().value_or(QString()), u"before");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelHintTest,
    ::testing::Values(HintCase{"selectionReplaces", PanelMode::selection, true, "Ctrl+↩ 替换原文", ""},
                      HintCase{"selectionWithoutTarget", PanelMode::selection, false, "", ""},
                      HintCase{"composeInserts", PanelMode::compose, true, "Ctrl+↩ 插入到输入框", ""},
                      HintCase{"composeCopies", PanelMode::compose, false, "Ctrl+↩ 复制", "已复制"},
                      HintCase{"replyCopies", PanelMode::reply, false, "Ctrl+↩ 复制，粘到回复框",
                               "已复制，粘到回复框"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelViewTest, ASelectionInTheTranslationStaysWhileMorePiecesArrive)
{
    server.enqueue(LocalHttpServer::Reply(200)
                       .header("Content-Type", "text/event-stream")
                       .piece(pieceEvent(QStringLiteral("第一句。")))
                       .pause(std::chrono::milliseconds(200))
                       .piece(pieceEvent(QStringLiteral("第二句。")))
                       .piece(doneEvent()));
    f.session.setSource(QStringLiteral("First. Second."), false, std::nullopt);
    TranslationPanelView& v = makeView();
    TranslationTextView* text = v.resultArea()->translationView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return text->text() == u"第一句。"; }, 5000));
    QTextCursor selection = text->textCursor();
    selection.setPosition(0);
    selection.setPosition(3, QTextCursor::KeepAnchor);
    text->setTextCursor(selection);

    ASSERT_TRUE(waitForPhase(Phase::done));
    QTest::qWait(0);
    EXPECT_EQ(text->text(), u"第一句。第二句。");
    EXPECT_EQ(text->textCursor().selectedText(), u"第一句");
}

TEST_F(PanelViewTest, AReusedTranslationShowsTheHistoryBadge)
{
    f.reuseFromHistory(QStringLiteral("你好"));
    f.session.setSource(QStringLiteral("hello"), false, std::nullopt);
    TranslationPanelView& v = makeView();
    EXPECT_TRUE(shown(v.footer()->historyBadge(), &v));
    EXPECT_EQ(v.footer()->historyBadge()->title(), u"历史");
    EXPECT_FALSE(shown(v.footer()->tokenLabel(), &v));
    EXPECT_FALSE(v.footer()->historyBadge()->showsHighlight());
}

TEST_F(PanelViewTest, AJapaneseTranslationOffersPhrasingsReadingAndBackTranslation)
{
    f.reuseFromHistory(QStringLiteral("こんにちは"));
    f.session.setSource(QStringLiteral("你好"), true, std::nullopt);
    TranslationPanelView& v = makeView();
    ASSERT_EQ(f.session.effectiveTarget(), Language::japanese);
    EXPECT_TRUE(shown(v.resultArea()->readingLabel(), &v));
    EXPECT_EQ(v.resultArea()->readingLabel()->text(), f.session.annotations().reading());
    EXPECT_FALSE(shown(v.resultArea()->backTranslationLabel(), &v));

    serveStream({QStringLiteral("你好")});
    f.clock.advance(1s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.session.annotations().backTranslation() == u"你好"; }, 5000));
    EXPECT_TRUE(shown(v.resultArea()->backTranslationLabel(), &v));
    EXPECT_EQ(v.resultArea()->backTranslationLabel()->text(), u"↩ 你好");

    HoverButton* more = v.footer()->variantsButton();
    ASSERT_TRUE(shown(more, &v));
    server.enqueue(LocalHttpServer::Reply::silent());
    QTest::mouseClick(more, Qt::LeftButton);
    EXPECT_TRUE(f.session.phrasings().loadingVariants());
    EXPECT_TRUE(shown(more, &v));
    EXPECT_FALSE(more->isEnabled());
    EXPECT_TRUE(shown(v.resultArea()->variantsLoadingRow(), &v));
}

TEST_F(PanelViewTest, ClickingAPhrasingMakesItTheTranslation)
{
    f.reuseFromHistory(QStringLiteral("こんにちは"));
    f.session.setSource(QStringLiteral("你好"), false, std::nullopt);
    TranslationPanelView& v = makeView();
    server.enqueue(LocalHttpServer::Reply(200)
                       .header("Content-Type", "application/json")
                       .body(R"({"choices":[{"message":{"content":"どうも\nやあ"}}]})"));
    QTest::mouseClick(v.footer()->variantsButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.session.phrasings().variants().size() == 2; }, 5000));
    ASSERT_EQ(v.resultArea()->variantRows().size(), 2);
    EXPECT_FALSE(shown(v.resultArea()->variantsLoadingRow(), &v));

    QTest::mouseClick(v.resultArea()->variantRows().at(1), Qt::LeftButton);
    EXPECT_EQ(f.session.translatedText(), u"やあ");
    EXPECT_TRUE(v.resultArea()->variantRows().isEmpty());
}

TEST_F(PanelViewTest, ThePhrasingRowsThatArriveFitInTheResult)
{
    f.reuseFromHistory(QStringLiteral("こんにちは"));
    f.session.setSource(QStringLiteral("你好"), false, std::nullopt);
    TranslationPanelView& v = makeView();
    ResultArea* area = v.resultArea();
    server.enqueue(LocalHttpServer::Reply(200)
                       .header("Content-Type", "application/json")
                       .body(R"({"choices":[{"message":{"content":"どうも\nやあ"}}]})"));
    f.session.phrasings().loadVariants();
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->variantRows().size() == 2; }, 5000));
    QCoreApplication::processEvents();
    for (QWidget* row : area->variantRows()) {
        ASSERT_TRUE(row->isVisible());
        const QRect inViewport(row->mapTo(area->scrollArea()->viewport(), QPoint(0, 0)), row->size());
        EXPECT_TRUE(area->scrollArea()->viewport()->rect().contains(inViewport));
    }
}

TEST_F(PanelViewTest, TheResultGrowsFrom24To320AndScrollsOnlyAbove)
{
    f.reuseFromHistory(QStringLiteral("好"));
    f.session.setSource(QStringLiteral("ok"), false, std::nullopt);
    TranslationPanelView& v = makeView();
    QScrollArea* scroll = v.resultArea()->scrollArea();
    EXPECT_GE(scroll->height(), 24);
    EXPECT_LT(scroll->height(), 60);
    EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines.append(QStringLiteral("第%1行译文").arg(i));
    f.reuseFromHistory(lines.join(u'\n'));
    f.session.setSource(QStringLiteral("long"), false, std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_GT(v.resultArea()->textHeight(), 320);
    EXPECT_EQ(scroll->height(), 320);
    EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

TEST_F(PanelViewTest, TheViewReportsItsHeightAfterLayout)
{
    f.reuseFromHistory(QStringLiteral("你好"));
    f.session.setSource(QStringLiteral("hello"), false, std::nullopt);
    TranslationPanelView& v = makeView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reportedHeights.isEmpty(); }, 1000));
    EXPECT_DOUBLE_EQ(reportedHeights.last(), v.contentHeight());
    EXPECT_GT(reportedHeights.last(), 60);
}

TEST_F(PanelViewTest, ThePinIsFilledAndHighlightedWhilePinned)
{
    TranslationPanelView& v = makeView();
    HoverButton* pin = v.pinButton();
    EXPECT_EQ(pin->symbol(), PanelSymbol::pin);
    EXPECT_EQ(pin->toolTip(), u"钉住");
    EXPECT_FALSE(pin->showsHighlight());
    QTest::mouseClick(pin, Qt::LeftButton);
    EXPECT_TRUE(f.session.isPinned());
    EXPECT_EQ(pin->symbol(), PanelSymbol::pinFill);
    EXPECT_EQ(pin->toolTip(), u"已钉住（失焦不关闭）");
    EXPECT_TRUE(pin->showsHighlight());
    QTest::mouseClick(v.closeButton(), Qt::LeftButton);
    EXPECT_EQ(closeCount, 1);
}

TEST_F(PanelViewTest, AReplyPanelStartsWithItsBackgroundFilled)
{
    f.session.prepareReply(QStringLiteral("  Hello there  "), Language::english);
    TranslationPanelView& v = makeView();
    HoverButton* context = v.contextButton();
    EXPECT_EQ(context->symbol(), PanelSymbol::textBubbleFill);
    EXPECT_TRUE(context->color().has_value());

    QTest::mouseClick(context, Qt::LeftButton);
    ASSERT_TRUE(v.contextPopover()->isVisible());
    EXPECT_TRUE(context->showsHighlight());
    EXPECT_EQ(v.contextEditor()->toPlainText(), u"Hello there");
    ASSERT_TRUE(v.contextClearButton()->isEnabled());
    QTest::mouseClick(v.contextClearButton(), Qt::LeftButton);
    EXPECT_EQ(f.session.contextText(), QString());
    EXPECT_FALSE(v.contextClearButton()->isEnabled());
    EXPECT_EQ(context->symbol(), PanelSymbol::textBubble);
    EXPECT_FALSE(context->color().has_value());

    // Only spaces already count as a background.
    QTest::keyClicks(v.contextEditor(), QStringLiteral(" "));
    EXPECT_EQ(f.session.contextText(), u" ");
    EXPECT_EQ(context->symbol(), PanelSymbol::textBubbleFill);
}

// Both editors wrap their lines, so a long text never brings a sideways scroll bar.
TEST_F(PanelViewTest, TheEditorsWrapWithoutASidewaysScrollBar)
{
    const QString longText = QStringLiteral(
        "Could you send me the report by Friday? I need it before the board meeting on Monday morning.");
    f.session.prepareReply(longText, Language::english);
    TranslationPanelView& v = makeView();
    v.sourceEditor()->insertPlainText(longText);
    v.setShowContext(true);
    QTest::qWait(50);
    for (QPlainTextEdit* editor : {v.sourceEditor(), v.contextEditor()}) {
        ASSERT_TRUE(editor->isVisible());
        EXPECT_FALSE(editor->horizontalScrollBar()->isVisible());
    }
}

TEST_F(PanelViewTest, TheDictationButtonCoversNoScrollBar)
{
    f.session.prepareManualInput(false, std::nullopt);
    TranslationPanelView& v = makeView();
    QPlainTextEdit* editor = v.sourceEditor();
    for (int line = 0; line < 12; ++line) {
        QTest::keyClicks(editor, QStringLiteral("line"));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    QCoreApplication::processEvents();
    QScrollBar* bar = editor->verticalScrollBar();
    if (bar->isVisible()) {
        const QRect barRect(bar->mapTo(&v, QPoint(0, 0)), bar->size());
        const QRect micRect(v.micButton()->mapTo(&v, QPoint(0, 0)), v.micButton()->size());
        EXPECT_FALSE(barRect.intersects(micRect));
    }
    // The text still scrolls to the cursor.
    EXPECT_GT(bar->value(), 0);
}

TEST_F(PanelViewTest, DictationWritesIntoTheEditorAndShowsItsErrors)
{
    f.session.prepareManualInput(false, std::nullopt);
    TranslationPanelView& v = makeView();
    QTest::keyClicks(v.sourceEditor(), QStringLiteral("Hi "));
    FakeSpeechRecognizer& recognizer = f.speechInput.recognizer();
    // Listening until the recognizer has its task: the permissions are asked first.
    auto startDictation = [&] {
        const int tasks = recognizer.taskCount;
        QTest::mouseClick(v.micButton(), Qt::LeftButton);
        return QTest::qWaitFor([&] { return recognizer.taskCount > tasks; }, 2000);
    };
    ASSERT_TRUE(startDictation());
    EXPECT_TRUE(v.micButton()->isListening());
    EXPECT_EQ(v.micButton()->toolTip(), u"停止语音输入");

    recognizer.reportPartial(QStringLiteral("there"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.sourceEditor()->toPlainText() == u"Hi there"; }, 2000));
    EXPECT_EQ(f.clock.pendingCount(), 0) << "a transcript is not an edit";
    EXPECT_FALSE(shown(v.voiceErrorRow(), &v));

    struct Case {
        QString message;
        bool opensSettings;
    };
    for (const Case& c : {Case{QStringLiteral("Siri and DICTATION are disabled"), true},
                          Case{QStringLiteral("microphone busy"), false}}) {
        if (!f.session.voice().isListening()) {
            ASSERT_TRUE(startDictation());
        }
        recognizer.reportError(c.message);
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.session.voice().voiceError().has_value(); }, 2000));
        EXPECT_TRUE(shown(v.voiceErrorRow(), &v));
        EXPECT_EQ(shown(v.voiceSettingsButton(), &v), c.opensSettings) << c.message.toStdString();
        EXPECT_EQ(v.voiceErrorLabel()->text(), *f.session.voice().voiceError());
        EXPECT_FALSE(v.micButton()->isListening());
        // Starting again clears the error row.
        ASSERT_TRUE(startDictation());
        EXPECT_FALSE(shown(v.voiceErrorRow(), &v));
    }
}

TEST_F(PanelViewTest, TheLanguageMenuOffersTheTargetsOfTheDetectedSource)
{
    TranslationPanelView& v = makeView();
    EXPECT_EQ(v.languageMenuButton()->text(), Language(Language::Auto).displayName() + QStringLiteral(" → ") +
                                                  Language(Language::chinese).displayName());

    f.reuseFromHistory(QStringLiteral("你好"));
    f.session.setSource(QStringLiteral("こんにちは、元気ですか"), false, std::nullopt);
    ASSERT_EQ(f.session.detectedSource(), Language::japanese);
    const QList<Language> targets = Language::selectableTargets(Language::japanese);
    const QList<QAction*> actions = v.languageMenu()->actions();
    ASSERT_EQ(actions.size(), targets.size());
    for (qsizetype i = 0; i < targets.size(); ++i) {
        EXPECT_EQ(actions[i]->text(), targets[i].displayName());
        // A check mark on the current language only, and no check boxes.
        EXPECT_EQ(!actions[i]->icon().isNull(), targets[i] == f.session.effectiveTarget());
        EXPECT_FALSE(actions[i]->isCheckable());
    }
    EXPECT_EQ(actions.last()->text(), Language(Language::romaji).displayName());

    actions.first()->trigger();
    EXPECT_EQ(f.session.effectiveTarget(), targets.first());
    EXPECT_FALSE(v.languageMenu()->actions().first()->icon().isNull());
    EXPECT_TRUE(v.languageMenu()->actions().last()->icon().isNull());
}

TEST_F(PanelViewTest, TheFeedbackFormFollowsTheReportPhase)
{
    f.settings.setUseCustomBackend(false);
    f.acceptFeedback();
    f.reuseFromHistory(QStringLiteral("你好"));
    f.session.setSource(QStringLiteral("hello"), false, std::nullopt);
    TranslationPanelView& v = makeView();
    HoverButton* report = v.footer()->reportButton();
    ASSERT_TRUE(shown(report, &v));

    QTest::mouseClick(report, Qt::LeftButton);
    ASSERT_TRUE(v.showFeedback());
    FeedbackForm* form = v.feedbackForm();
    ASSERT_TRUE(form && v.feedbackPopover()->isVisible());
    EXPECT_EQ(form->reasonPicker()->currentText(), u"翻译错误");
    EXPECT_EQ(form->reasonPicker()->count(), 6);
    EXPECT_FALSE(form->failureLabel()->isVisibleTo(form));

    QTest::mouseClick(form->submitButton(), Qt::LeftButton);
    EXPECT_EQ(f.feedbackCount(), 1);
    EXPECT_EQ(f.session.feedback().feedbackPhase(), FeedbackPhase::sending);
    EXPECT_FALSE(form->submitButton()->isEnabled());
    f.finishFeedback(false);
    EXPECT_TRUE(form->failureLabel()->isVisibleTo(form));
    EXPECT_TRUE(form->submitButton()->isEnabled());

    // Return is the form's default action.
    QTest::keyClick(form->reasonPicker(), Qt::Key_Return);
    EXPECT_EQ(f.feedbackCount(), 2);
    f.finishFeedback(true);
    EXPECT_TRUE(form->thanksPage()->isVisibleTo(form));
    EXPECT_FALSE(form->formPage()->isVisibleTo(form));

    // Closing by a click outside keeps the phase: the thanks show again.
    v.feedbackPopover()->hide();
    EXPECT_FALSE(v.showFeedback());
    EXPECT_EQ(f.session.feedback().feedbackPhase(), FeedbackPhase::sent);
    QTest::mouseClick(report, Qt::LeftButton);
    form = v.feedbackForm();
    EXPECT_TRUE(form->thanksPage()->isVisibleTo(form));
    QTest::keyClick(form, Qt::Key_Return);
    EXPECT_FALSE(v.feedbackPopover()->isVisible());
    EXPECT_EQ(f.session.feedback().feedbackPhase(), FeedbackPhase::idle);
}

// The popover takes the size of what it shows: the short thanks leave no empty slab below.
TEST_F(PanelViewTest, TheFeedbackPopoverFitsTheThanks)
{
    f.settings.setUseCustomBackend(false);
    f.acceptFeedback();
    f.reuseFromHistory(QStringLiteral("你好"));
    f.session.setSource(QStringLiteral("hello"), false, std::nullopt);
    TranslationPanelView& v = makeView();
    v.setShowFeedback(true);
    PanelPopover* popover = v.feedbackPopover();
    QCoreApplication::processEvents();
    const int formHeight = popover->height();

    QTest::mouseClick(v.feedbackForm()->submitButton(), Qt::LeftButton);
    f.finishFeedback(true);
    QCoreApplication::processEvents();
    EXPECT_LT(popover->height(), formHeight);
    EXPECT_EQ(popover->height(), popover->heightForWidth(popover->width()));
}

TEST_F(PanelViewTest, CancelledFeedbackStartsAgainFromTheFirstReason)
{
    f.settings.setUseCustomBackend(false);
    f.acceptFeedback();
    f.reuseFromHistory(QStringLiteral("你好"));
    f.session.setSource(QStringLiteral("hello"), false, std::nullopt);
    TranslationPanelView& v = makeView();
    QTest::mouseClick(v.footer()->reportButton(), Qt::LeftButton);
    v.feedbackForm()->reasonPicker()->setCurrentIndex(3);
    QTest::keyClicks(v.feedbackForm()->commentField(), QStringLiteral("tone is off"));
    QTest::mouseClick(v.feedbackForm()->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(v.showFeedback());
    EXPECT_EQ(f.feedbackCount(), 0);

    QTest::mouseClick(v.footer()->reportButton(), Qt::LeftButton);
    EXPECT_EQ(v.feedbackForm()->reasonPicker()->currentIndex(), 0);
    EXPECT_EQ(v.feedbackForm()->commentField()->toPlainText(), QString());
}

TEST_F(PanelViewTest, NoReportButtonWithTheCustomService)
{
    f.acceptFeedback();
    f.reuseFromHistory(QStringLiteral("你好"));
    f.session.setSource(QStringLiteral("hello"), false, std::nullopt);
    TranslationPanelView& v = makeView();
    EXPECT_FALSE(shown(v.footer()->reportButton(), &v));
    f.settings.setUseCustomBackend(false);
    EXPECT_TRUE(shown(v.footer()->reportButton(), &v));
}

} // namespace
