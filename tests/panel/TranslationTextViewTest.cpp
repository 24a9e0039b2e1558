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
        for (const ShownView* shown : {&pieces, &whole})
            for (QTextBlock block = shown->view.document()->begin(); block.isValid(); block = block.next())
                EXPECT_LE(block.length(), TranslationTextView::maxBlockLength) << c.name;
    }
}

// Latin words of many lengths, so the lines wrap at different places than a stretch cut short would.
QString longLatinParagraph(int words)
{
    const QStringList vocabulary = {QStringLiteral("a"),       QStringLiteral("translation"),
                                    QStringLiteral("of"),      QStringLiteral("incomprehensibilities"),
                                    QStringLiteral("streams"), QStringLiteral("in")};
    QString text;
    for (int i = 0; i < words; ++i)
        text += vocabulary[(i * 7) % vocabulary.size()] + u' ';
    return text;
}

TEST(TranslationTextViewTest, ALongParagraphLooksAsIfItWereOneBlock)
{
    struct Case {
        const char* name;
        QString text;
        qsizetype pieceLength;
    };
    for (const Case& c : {
             Case{"short words at once", longParagraph(1500), 0},
             Case{"latin words at once", longLatinParagraph(1500), 0},
             Case{"latin words in pieces", longLatinParagraph(1500), 45},
             Case{"paragraphs of both at once",
                  longLatinParagraph(700) + u'\n' + longParagraph(800) + u'\n' + longLatinParagraph(600), 0},
             Case{"CR LF breaks in pieces",
                  longParagraph(400) + QStringLiteral("\r\n") + longLatinParagraph(500), 7},
         }) {
        ShownView view;
        if (c.pieceLength == 0)
            view.view.setText(c.text);
        for (qsizetype i = 0; c.pieceLength > 0 && i < c.text.size(); i += c.pieceLength)
            view.view.appendText(QStringView(c.text).mid(i, c.pieceLength));
        EXPECT_GT(view.view.document()->blockCount(), 3) << c.name;

        QTextDocument reference;
        reference.setDocumentMargin(0);
        reference.setDefaultFont(view.view.font());
        reference.setDefaultTextOption(view.view.document()->defaultTextOption());
        reference.setTextWidth(view.view.document()->textWidth());
        QTextCursor cursor(&reference);
        QTextBlockFormat format;
        format.setLineHeight(kLineHeight, QTextBlockFormat::FixedHeight);
        cursor.setBlockFormat(format);
        cursor.insertText(c.text);
        EXPECT_EQ(view.view.document()->size().height(), reference.size().height()) << c.name;
    }
}

TEST(TranslationTextViewTest, ALongPieceReachesTheDocumentAsOneChangeWithAllItsCuts)
{
    // One change is one layout of the new text; a change per cut lays out the rest of the piece again each
    // time.
    ShownView view;
    view.view.appendText(longParagraph(100));
    int changes = 0;
    QObject::connect(view.view.document(), &QTextDocument::contentsChange, [&changes] { ++changes; });
    const QString piece = longParagraph(3000);
    view.view.appendText(piece);
    EXPECT_EQ(changes, 1);
    EXPECT_GT(view.view.document()->blockCount(), 10);
    EXPECT_EQ(view.view.text(), longParagraph(100) + piece);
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
