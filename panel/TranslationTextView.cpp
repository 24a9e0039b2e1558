#include "panel/TranslationTextView.h"

#include "ui/PanelStyle.h"

#include <QMimeData>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace quenza {

namespace {

// The characters a text cursor turns into a new block.
bool isBlockSeparator(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xfdd0) ||
           c == QChar(0xfdd1);
}

} // namespace

TranslationTextView::TranslationTextView(int pixelSize, int lineHeight, QWidget* parent)
    : QTextEdit(parent), m_lineHeight(lineHeight)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QTextEdit { background: transparent; }"));
    setFont(PanelStyle::systemFont(pixelSize));
    // A label's text colour, not an editor's.
    PanelStyle::setTextColor(*this,
                             [](const QPalette& inherited) { return inherited.color(QPalette::WindowText); });
    document()->setDocumentMargin(0);
    document()->setUndoRedoEnabled(false);
    setText(QString());
}

void TranslationTextView::setText(const QString& text)
{
    document()->clear();
    m_cuts.clear();
    QTextCursor cursor(document());
    QTextBlockFormat format;
    format.setLineHeight(m_lineHeight, QTextBlockFormat::FixedHeight);
    cursor.setBlockFormat(format);
    if (!text.isEmpty())
        appendText(text);
    else
        updateGeometry();
}

void TranslationTextView::appendText(QStringView text)
{
    if (text.isEmpty())
        return;
    // A cursor makes one block of a CR LF pair; the pair is made one character first, so the
    // cuts found in the text below are where the document has them.
    QString joinedBreaks;
    if (text.contains(u"\r\n")) {
        joinedBreaks = text.toString();
        joinedBreaks.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    const QStringView piece = joinedBreaks.isNull() ? text : QStringView(joinedBreaks);
    QTextDocument& doc = *document();
    const QTextBlock last = doc.lastBlock();
    const int lastStart = last.position();
    // The open paragraph and the piece, where the cuts are found before the document sees any of
    // it: the document then lays out the new text once, in one edit, instead of once per cut.
    const QString paragraphs = last.text().append(piece);
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    // Block separators one by one, so the document's positions stay those of the text as given.
    qsizetype from = 0;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        if (!isBlockSeparator(piece[i]))
            continue;
        cursor.insertText(piece.sliced(from, i - from).toString());
        cursor.insertBlock();
        from = i + 1;
    }
    cursor.insertText(piece.sliced(from).toString());

    int inserted = 0;
    for (qsizetype blockStart = 0; blockStart <= paragraphs.size();) {
        qsizetype blockEnd = blockStart;
        while (blockEnd < paragraphs.size() && !isBlockSeparator(paragraphs[blockEnd]))
            ++blockEnd;
        while (blockEnd - blockStart >= maxBlockLength) {
            blockStart += cutInParagraph(QStringView(paragraphs).sliced(blockStart, blockEnd - blockStart));
            const int position = lastStart + int(blockStart) + inserted;
            cursor.setPosition(position);
            cursor.insertBlock();
            m_cuts.append(position);
            ++inserted;
        }
        blockStart = blockEnd + 1;
    }
    cursor.endEditBlock();
    updateGeometry();
}

qsizetype TranslationTextView::cutInParagraph(QStringView paragraph) const
{
    const QTextDocument& doc = *document();
    const qreal width = doc.textWidth();
    // Without a wrap to cut at (no width yet, or one endless word), cut in the middle.
    if (width <= 0)
        return maxBlockLength / 2;
    // The paragraph's lines as the document would wrap them, found on a layout of its first
    // `maxBlockLength` characters only, each of which is shaped here once. The last line of that
    // stretch may be cut short (by the stretch, or by a reply that goes on), and the line before
    // it may then wrap otherwise than in the whole, so the cut goes at the end of the line before
    // those two.
    const QStringView stretch = paragraph.first(std::min<qsizetype>(paragraph.size(), maxBlockLength));
    QTextLayout probe(stretch.toString(), doc.defaultFont());
    probe.setTextOption(doc.defaultTextOption());
    QList<qsizetype> lineEnds;
    probe.beginLayout();
    for (QTextLine line = probe.createLine(); line.isValid(); line = probe.createLine()) {
        line.setLineWidth(width);
        lineEnds.append(line.textStart() + line.textLength());
    }
    probe.endLayout();
    const qsizetype cut = lineEnds.size() >= 3 ? lineEnds[lineEnds.size() - 3] : 0;
    return cut > 0 ? cut : maxBlockLength / 2;
}

QString TranslationTextView::textBetween(int from, int to) const
{
    QString result;
    const auto first = std::lower_bound(m_cuts.begin(), m_cuts.end(), from);
    int start = from;
    for (auto cut = first; cut != m_cuts.end() && *cut < to; ++cut) {
        QTextCursor part(document());
        part.setPosition(start);
        part.setPosition(*cut, QTextCursor::KeepAnchor);
        result += part.selection().toPlainText();
        start = *cut + 1;
    }
    QTextCursor rest(document());
    rest.setPosition(std::min(start, to));
    rest.setPosition(to, QTextCursor::KeepAnchor);
    return result + rest.selection().toPlainText();
}

QString TranslationTextView::text() const
{
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    return textBetween(0, end.position());
}

QMimeData* TranslationTextView::createMimeDataFromSelection() const
{
    const QTextCursor selection = textCursor();
    auto* data = new QMimeData;
    data->setText(textBetween(selection.selectionStart(), selection.selectionEnd()));
    return data;
}

int TranslationTextView::heightForWidth(int width) const
{
    if (width == qRound(document()->textWidth()))
        return int(std::ceil(document()->size().height()));
    // Asked at another width than the one shown: measured on a copy, which only short texts meet.
    const std::unique_ptr<QTextDocument> copy(document()->clone());
    copy->setTextWidth(width);
    return int(std::ceil(copy->size().height()));
}

QSize TranslationTextView::sizeHint() const
{
    return {width(), heightForWidth(width())};
}

QSize TranslationTextView::minimumSizeHint() const
{
    return {0, 0};
}

void TranslationTextView::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    if (event->oldSize().width() != event->size().width())
        updateGeometry();
    // All of the text is in view; the widget itself never scrolls.
    verticalScrollBar()->setValue(0);
}

} // namespace quenza
