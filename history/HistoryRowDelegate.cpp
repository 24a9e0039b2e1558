#include "history/HistoryRowDelegate.h"

#include "core/Language.h"
#include "history/HistoryListModel.h"
#include "ui/MediumDate.h"
#include "ui/PanelIcon.h"
#include "ui/PanelStyle.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <QToolTip>

namespace quenza {

namespace {

using PanelStyle::TextStyle;

constexpr int kHorizontalPadding = 14;
constexpr int kVerticalPadding = 4 + 4; // the row's own and the inset list's
constexpr int kSpacing = 4;
constexpr int kCopySide = 20;
constexpr int kSourceLines = 2;
constexpr int kTranslationLines = 3;

// The text broken into at most `maxLines` lines of `width`, the last one elided when text remains.
QStringList wrappedLines(QString text, const QFont& font, int width, int maxLines)
{
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QStringList lines;
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (int i = 0; i < maxLines; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (i == maxLines - 1) {
            const QString rest = text.mid(line.textStart()).replace(QChar::LineSeparator, QLatin1Char(' '));
            const QString elided = QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
            lines.append(elided);
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator));
    }
    layout.endLayout();
    if (lines.isEmpty())
        lines.append(QString());
    return lines;
}

int textWidth(const QRect& rowRect)
{
    return std::max(40, rowRect.width() - 2 * kHorizontalPadding);
}

int firstLineHeight()
{
    return std::max(QFontMetrics(PanelStyle::font(TextStyle::caption2)).height(), kCopySide);
}

} // namespace

HistoryRowDelegate::HistoryRowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QString HistoryRowDelegate::languagePair(const HistoryEntry& entry)
{
    const Language from = Language::fromRawValue(entry.from).value_or(Language::Auto);
    const Language to = Language::fromRawValue(entry.to).value_or(Language::chinese);
    //: source and target language of a history entry
    return tr("%1 → %2").arg(from.displayName(), to.displayName());
}

QString HistoryRowDelegate::dateText(const QDateTime& date)
{
    if (!date.isValid())
        return {};
    const QLocale locale;
    const QDateTime local = date.toLocalTime();
    // The short time format of some locales carries seconds; a history row does not need them.
    static const QRegularExpression seconds(QStringLiteral("[:.]ss?"));
    const QString timeFormat = locale.timeFormat(QLocale::ShortFormat).remove(seconds);
    return MediumDate::text(local.date(), locale) + QLatin1Char(' ') +
           locale.toString(local.time(), timeFormat);
}

QRect HistoryRowDelegate::copyButtonRect(const QRect& rowRect)
{
    const int lineHeight = firstLineHeight();
    return QRect(rowRect.right() - kHorizontalPadding - kCopySide + 1,
                 rowRect.top() + kVerticalPadding + (lineHeight - kCopySide) / 2, kCopySide, kCopySide);
}

QRect HistoryRowDelegate::translationRect(const QRect& rowRect, const HistoryEntry& entry)
{
    const int width = textWidth(rowRect);
    const QFont callout = PanelStyle::font(TextStyle::callout);
    const int lineSpacing = QFontMetrics(callout).lineSpacing();
    const auto sourceLines = wrappedLines(entry.sourceText, callout, width, kSourceLines).size();
    const auto translationLines = wrappedLines(entry.translation, callout, width, kTranslationLines).size();
    const int top = rowRect.top() + kVerticalPadding + firstLineHeight() + kSpacing +
                    static_cast<int>(sourceLines) * lineSpacing + kSpacing;
    return QRect(rowRect.left() + kHorizontalPadding, top, width, static_cast<int>(translationLines) * lineSpacing);
}

QWidget* HistoryRowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex&) const
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("translation"));
    label->setFont(PanelStyle::font(TextStyle::callout));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The pointer passing by must not take the focus from the search field; a click does (eventFilter).
    label->setFocusPolicy(Qt::NoFocus);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(false);
    // The row's own menu (copy, delete) also opens over the translation.
    label->setContextMenuPolicy(Qt::NoContextMenu);
    PanelStyle::setTextColor(*label, [](const QPalette& inherited) { return PanelStyle::primary(inherited); });
    return label;
}

void HistoryRowDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    const auto entry = index.data(HistoryListModel::EntryRole).value<HistoryEntry>();
    editor->setGeometry(translationRect(option.rect, entry));
    // The lines as the row draws them at its width, so nothing moves when the pointer comes.
    if (auto* label = qobject_cast<QLabel*>(editor))
        label->setText(wrappedLines(entry.translation, label->font(), textWidth(option.rect), kTranslationLines)
                           .join(QLatin1Char('\n')));
}

bool HistoryRowDelegate::eventFilter(QObject* object, QEvent* event)
{
    // Focus for Control-C on a part of the translation chosen with the mouse.
    if (event->type() == QEvent::MouseButtonPress)
        if (auto* label = qobject_cast<QLabel*>(object))
            label->setFocus(Qt::MouseFocusReason);
    return QStyledItemDelegate::eventFilter(object, event);
}

void HistoryRowDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const
{
    // The stored history is not edited here.
}

QSize HistoryRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto entry = index.data(HistoryListModel::EntryRole).value<HistoryEntry>();
    // The list asks before it places the row: the row spans the list's width.
    QRect rowRect = option.rect;
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        rowRect.setWidth(view->viewport()->width());
    const int width = textWidth(rowRect);
    const QFont callout = PanelStyle::font(TextStyle::callout);
    const int lineSpacing = QFontMetrics(callout).lineSpacing();
    const auto sourceLines = wrappedLines(entry.sourceText, callout, width, kSourceLines).size();
    const auto translationLines = wrappedLines(entry.translation, callout, width, kTranslationLines).size();
    const int height = 2 * kVerticalPadding + firstLineHeight() + 2 * kSpacing +
                       static_cast<int>(sourceLines + translationLines) * lineSpacing;
    return QSize(rowRect.width(), height);
}

void HistoryRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const auto entry = index.data(HistoryListModel::EntryRole).value<HistoryEntry>();
    const QPalette& palette = option.palette;
    const QRect row = option.rect;
    const int left = row.left() + kHorizontalPadding;
    const int width = textWidth(row);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    // First line: language pair, date, copy button.
    const int lineHeight = firstLineHeight();
    int y = row.top() + kVerticalPadding;
    const QFont caption2 = PanelStyle::font(TextStyle::caption2);
    const QFontMetrics captionMetrics(caption2);
    painter->setFont(caption2);
    const QString pair = languagePair(entry);
    const QRect pairRect(left, y, captionMetrics.horizontalAdvance(pair), lineHeight);
    painter->setPen(PanelStyle::secondary(palette));
    painter->drawText(pairRect, Qt::AlignLeft | Qt::AlignVCenter, pair);
    const int dateLeft = pairRect.right() + 7;
    const QRect dateRect(dateLeft, y, std::max(0, copyButtonRect(row).left() - 6 - dateLeft), lineHeight);
    painter->setPen(PanelStyle::tertiary(palette));
    painter->drawText(dateRect, Qt::AlignLeft | Qt::AlignVCenter,
                      captionMetrics.elidedText(dateText(entry.date), Qt::ElideRight, dateRect.width()));
    const QRect copyRect = copyButtonRect(row);
    if (option.state & QStyle::State_MouseOver) {
        const QPoint cursor = option.widget ? option.widget->mapFromGlobal(QCursor::pos()) : QPoint();
        if (copyRect.contains(cursor)) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(PanelStyle::primary(palette, 0.12));
            painter->drawRoundedRect(copyRect, 5, 5);
        }
    }
    const bool copied = m_copiedRow.isValid() && m_copiedRow == index;
    PanelIcon::icon(copied ? PanelSymbol::checkmark : PanelSymbol::copy,
                    copied ? PanelStyle::green() : PanelStyle::secondary(palette), QSize(14, 14))
        .paint(painter, copyRect.adjusted(3, 3, -3, -3));
    y += lineHeight + kSpacing;

    // Source text, then the translation.
    const QFont callout = PanelStyle::font(TextStyle::callout);
    const int lineSpacing = QFontMetrics(callout).lineSpacing();
    painter->setFont(callout);
    painter->setPen(PanelStyle::secondary(palette));
    for (const QString& line : wrappedLines(entry.sourceText, callout, width, kSourceLines)) {
        painter->drawText(QRect(left, y, width, lineSpacing), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += lineSpacing;
    }
    y += kSpacing;
    painter->setPen(PanelStyle::primary(palette));
    // Under the pointer the selectable text shows the translation instead.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (!view || !view->isPersistentEditorOpen(index)) {
        for (const QString& line : wrappedLines(entry.translation, callout, width, kTranslationLines)) {
            painter->drawText(QRect(left, y, width, lineSpacing), Qt::AlignLeft | Qt::AlignVCenter, line);
            y += lineSpacing;
        }
    }

    // The inset list's separator between rows.
    painter->setPen(QPen(PanelStyle::primary(palette, 0.1), 1));
    painter->drawLine(QPointF(left, row.bottom() + 0.5),
                      QPointF(row.right() - kHorizontalPadding, row.bottom() + 0.5));
    painter->restore();
}

bool HistoryRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() == QEvent::ToolTip && copyButtonRect(option.rect).contains(event->pos())) {
        //: help text of a history row's copy button
        QToolTip::showText(event->globalPos(), tr("复制译文"), view);
        return true;
    }
    QToolTip::hideText();
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace quenza
