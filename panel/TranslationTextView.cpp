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
    QPalette colours = palette();
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    setPalette(colours);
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

void TranslationTextView::appendText(QStringView piece)
{
    if (piece.isEmpty())
        return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(piece.toString());
    splitLongLastBlock();
    updateGeometry();
}

void TranslationTextView::splitLongLastBlock()
{
    QTextDocument& doc = *document();
    for (QTextBlock block = doc.lastBlock(); block.length() > maxBlockLength; block = doc.lastBlock()) {
        // The block's lines as the document wraps them, found on a layout of its own: asking the
        // document's layout would make it lay out everything before the block first.
        const QString text = block.text();
        QTextLayout probe(text, doc.defaultFont());
        probe.setTextOption(doc.defaultTextOption());
        probe.beginLayout();
        int cut = -1;
        for (QTextLine line = probe.createLine(); doc.textWidth() > 0 && line.isValid(); line = probe.createLine()) {
            line.setLineWidth(doc.textWidth());
            const int end = line.textStart() + line.textLength();
            if (end >= maxBlockLength / 2) {
                if (end < text.size())
                    cut = end;
                break;
            }
        }
        probe.endLayout();
        // Without a wrap to cut at (no width yet, or one endless word), cut in the middle.
        if (cut <= 0)
            cut = maxBlockLength / 2;
        const int position = block.position() + cut;
        QTextCursor cursor(&doc);
        cursor.setPosition(position);
        cursor.insertBlock();
        m_cuts.append(position);
    }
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
