#include "panel/TranslationTextView.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace quenza;

namespace {

constexpr int kPixelSize = 15;
constexpr int kLineHeight = 23;

// A paragraph of `words` short words without a line break.
QString longParagraph(int words)
{
    QString text;
    for (int i = 0; i < words; ++i)
        text += QStringLiteral("词语 %1 ").arg(i);
    return text;
}

struct ShownView {
    ShownView()
    {
        view.setFixedWidth(328);
        view.show();
    }
    TranslationTextView view{kPixelSize, kLineHeight};
};

TEST(TranslationTextViewTest, PiecesAddedAtTheEndReadAndMeasureAsTheWholeTextSetAtOnce)
{
    struct Case {
        const char* name;
        QString text;
        qsizetype pieceLength;
    };
    for (const Case& c : {
             Case{"short lines", QStringLiteral("第一行\n\n  第二行，带空格  \n第三行"), 3},
             Case{"one long paragraph", longParagraph(2500), 97},
             Case{"long paragraphs between breaks", longParagraph(900) + u'\n' + longParagraph(900), 61},
             Case{"one endless word", QString(5000, u'a'), 53},
         }) {
        ShownView pieces;
        for (qsizetype i = 0; i < c.text.size(); i += c.pieceLength)
            pieces.view.appendText(QStringView(c.text).mid(i, c.pieceLength));
        ShownView whole;
        whole.view.setText(c.text);

        EXPECT_EQ(pieces.view.text(), c.text) << c.name;
        EXPECT_EQ(whole.view.text(), c.text) << c.name;
        EXPECT_EQ(pieces.view.heightForWidth(328), whole.view.heightForWidth(328)) << c.name;
        for (QTextBlock block = pieces.view.document()->begin(); block.isValid(); block = block.next())
            EXPECT_LE(block.length(), TranslationTextView::maxBlockLength) << c.name;
    }
}

TEST(TranslationTextViewTest, ALongParagraphLooksAsIfItWereOneBlock)
{
    const QString text = longParagraph(1500);
    ShownView view;
    view.view.setText(text);
    ASSERT_GT(view.view.document()->blockCount(), 1);

    QTextDocument reference;
    reference.setDocumentMargin(0);
    reference.setDefaultFont(view.view.font());
    reference.setTextWidth(view.view.document()->textWidth());
    QTextCursor cursor(&reference);
    QTextBlockFormat format;
    format.setLineHeight(kLineHeight, QTextBlockFormat::FixedHeight);
    cursor.setBlockFormat(format);
    cursor.insertText(text);
    EXPECT_EQ(view.view.document()->size().height(), reference.size().height());
}

TEST(TranslationTextViewTest, CopyingASelectionAcrossACutTakesTheTextAsGiven)
{
    const QString text = longParagraph(1500);
    ShownView view;
    view.view.setText(text);
    QTextCursor selection(view.view.document());
    selection.setPosition(TranslationTextView::maxBlockLength / 2 - 50);
    selection.setPosition(TranslationTextView::maxBlockLength + 50, QTextCursor::KeepAnchor);
    view.view.setTextCursor(selection);
    view.view.copy();
    const qsizetype from = TranslationTextView::maxBlockLength / 2 - 50;
    const QString copied = QApplication::clipboard()->text();
    EXPECT_FALSE(copied.contains(u'\n'));
    EXPECT_EQ(copied, text.mid(from, copied.size()));
    EXPECT_GT(copied.size(), 1000);
}

} // namespace
