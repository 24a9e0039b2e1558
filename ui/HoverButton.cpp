#include "ui/HoverButton.h"

#include "ui/PanelIcon.h"
#include "ui/PanelStyle.h"

#include <QEnterEvent>
#include <QPainter>

namespace quenza {

namespace {
constexpr int kTitleGap = 4;
constexpr qreal kHighlightRadius = 6;
constexpr qreal kHighlightOpacity = 0.12;
constexpr int kSymbolSize = 14;
} // namespace

HoverButton::HoverButton(PanelSymbol symbol, QWidget* parent) : QAbstractButton(parent), m_symbol(symbol)
{
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void HoverButton::setSymbol(PanelSymbol symbol)
{
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    update();
}

void HoverButton::setColor(std::optional<QColor> color)
{
    setColor(color ? PanelStyle::ColorRule([fixed = *color](const QPalette&) { return fixed; })
                   : PanelStyle::ColorRule());
}

void HoverButton::setColor(PanelStyle::ColorRule color)
{
    m_color = std::move(color);
    update();
}

std::optional<QColor> HoverButton::color() const
{
    if (!m_color)
        return std::nullopt;
    return m_color(palette());
}

void HoverButton::setTitle(const QString& title, const QFont& font)
{
    setText(title);
    setFont(font);
    updateGeometry();
}

void HoverButton::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    update();
}

QSize HoverButton::sizeHint() const
{
    QSize content = kIconFrame;
    if (!text().isEmpty()) {
        const QFontMetrics metrics(font());
        content.rwidth() += kTitleGap + metrics.horizontalAdvance(text());
        content.rheight() = std::max(content.height(), metrics.height());
    }
    return content + QSize(2 * kPadding, 2 * kPadding);
}

QColor HoverButton::effectiveColor() const
{
    QColor shade = color().value_or(PanelStyle::secondary(palette()));
    if (!isEnabled())
        shade.setAlphaF(shade.alphaF() * 0.4f);
    return shade;
}

void HoverButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    if (showsHighlight()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(PanelStyle::primary(palette(), kHighlightOpacity));
        painter.drawRoundedRect(bounds, kHighlightRadius, kHighlightRadius);
    }
    const QColor color = effectiveColor();
    const QRectF frame(kPadding, (height() - kIconFrame.height()) / 2.0, kIconFrame.width(),
                       kIconFrame.height());
    const QSize symbolSize(kSymbolSize, kSymbolSize);
    const QIcon icon = PanelIcon::icon(m_symbol, color, symbolSize);
    const QPointF symbolOrigin(frame.center().x() - kSymbolSize / 2.0,
                               frame.center().y() - kSymbolSize / 2.0);
    painter.drawPixmap(symbolOrigin, icon.pixmap(symbolSize, devicePixelRatioF()));
    if (!text().isEmpty()) {
        painter.setPen(color);
        painter.setFont(font());
        const QRectF titleRect(frame.right() + kTitleGap, 0, width() - frame.right() - kTitleGap - kPadding,
                               height());
        painter.drawText(titleRect, Qt::AlignVCenter | Qt::AlignLeft, text());
    }
}

void HoverButton::enterEvent(QEnterEvent* event)
{
    m_hovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void HoverButton::leaveEvent(QEvent* event)
{
    m_hovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void HoverButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

} // namespace quenza
