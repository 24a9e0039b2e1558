#include "system/TextInsertionService.h"

#include "support/FakeAccessibility.h"
#include "support/FakeClipboard.h"
#include "support/FakeEventPump.h"
#include "support/FakeKeyboard.h"
#include "support/QtPrinters.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace quenza {
namespace {

const ClipboardContents imageAndText({{QStringLiteral("image/png"), QByteArray("\x89PNG-bytes", 10)},
                                      {QStringLiteral("text/plain"), QByteArray("before")}});

class TextInsertion : public testing::Test {
protected:
    void insert(const QString& text) { TextInsertionService::insertViaPaste(text, ports); }

    // Waits until the insertion has put the clipboard back (or the limit passes).
    bool waitForRestore(int limitMs = 3000)
    {
        return QTest::qWaitFor([&] { return clipboard.restores > 0; }, limitMs);
    }

    test::FakeAccessibility accessibility;
    test::FakeClipboard clipboard;
    test::FakeKeyboard keyboard;
    test::FakeEventPump pump;
    DesktopPorts ports{accessibility, clipboard, keyboard, keyboard, pump};
};

TEST_F(TextInsertion, EmptyTextTouchesNothing)
{
    clipboard.contents = imageAndText;
    insert(QString());
    QTest::qWait(120);
    EXPECT_TRUE(keyboard.journal.empty());
    EXPECT_EQ(clipboard.changes, 0u);
}

TEST_F(TextInsertion, PastesTheExactTextIntoTheRefocusedWindowThenRestores)
{
    clipboard.contents = imageAndText;
    const QString text = QStringLiteral("  译文 line\nnext  \n");
    QString pasted;
    QElapsedTimer clock;
    qint64 pastedAt = -1;
    keyboard.onPaste = [&] {
        pastedAt = clock.elapsed();
        pasted = *clipboard.text();
        ++clipboard.reads;
    };
    clock.start();
    insert(text);
    EXPECT_EQ(clipboard.text(), text); // on the clipboard at once, pasted later

    ASSERT_TRUE(waitForRestore());
    EXPECT_GE(pastedAt, 80);
    EXPECT_GE(clock.elapsed(), 380);
    EXPECT_EQ(pasted, text);
    EXPECT_EQ(keyboard.journal, (std::vector<QString>{QStringLiteral("refocus"), QStringLiteral("paste")}));
    EXPECT_EQ(clipboard.contents, imageAndText);
}

TEST_F(TextInsertion, AnEmptyClipboardEndsEmpty)
{
    keyboard.onPaste = [&] { ++clipboard.reads; };
    insert(QStringLiteral("text"));
    ASSERT_TRUE(waitForRestore());
    EXPECT_TRUE(clipboard.contents.isEmpty());
}

TEST_F(TextInsertion, RestoresOnlyAfterASlowTargetHasReadTheText)
{
    clipboard.contents = imageAndText;
    keyboard.onPaste = [&] { QTimer::singleShot(500, [&] { ++clipboard.reads; }); };
    QElapsedTimer clock;
    clock.start();
    insert(QStringLiteral("text"));
    ASSERT_TRUE(waitForRestore());
    EXPECT_GE(clock.elapsed(), 580);
    EXPECT_EQ(clipboard.contents, imageAndText);
}

TEST_F(TextInsertion, ATargetThatNeverReadsGetsTheClipboardBackAfterTheBound)
{
    clipboard.contents = imageAndText;
    keyboard.onPaste = [&] { QTimer::singleShot(350, [&] { pump.advance(2.5); }); };
    insert(QStringLiteral("text"));
    ASSERT_TRUE(waitForRestore());
    EXPECT_EQ(clipboard.contents, imageAndText);
}

TEST_F(TextInsertion, WaitsForHeldModifiersBeforePasting)
{
    bool held = true;
    keyboard.held = [&] { return held; };
    keyboard.onPaste = [&] { ++clipboard.reads; };
    QTimer::singleShot(200, [&] { held = false; });
    QElapsedTimer clock;
    clock.start();
    qint64 pastedAt = -1;
    keyboard.onPaste = [&] {
        pastedAt = clock.elapsed();
        ++clipboard.reads;
    };
    insert(QStringLiteral("text"));
    ASSERT_TRUE(waitForRestore());
    EXPECT_GE(pastedAt, 200);
}

TEST_F(TextInsertion, SomethingCopiedMeanwhileIsKept)
{
    clipboard.contents = imageAndText;
    keyboard.onPaste = [&] {
        ++clipboard.reads;
        clipboard.copyFromElsewhere(QStringLiteral("the user's new copy"));
    };
    insert(QStringLiteral("text"));
    QTest::qWait(500);
    EXPECT_EQ(clipboard.restores, 0);
    EXPECT_EQ(clipboard.text(), QStringLiteral("the user's new copy"));
}

} // namespace
} // namespace quenza
