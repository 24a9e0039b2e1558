#include "ui/GlassPanelBackground.h"

#include "ui/PanelStyle.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QRegion>

namespace quenza::GlassPanelBackground {

namespace {
constexpr qreal kBorderWidth = 1.0;
constexpr qreal kBorderOpacity = 0.12;
// Opaque enough to read text over any desktop without a blur behind it.
constexpr qreal kFillOpacity = 0.94;

void strokeInside(QPainter& painter, const QRectF& rect, qreal cornerRadius, const QColor& color,
                  qreal lineWidth)
{
    const qreal inset = lineWidth / 2;
    QPen pen(color, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(
        shape(rect.adjusted(inset, inset, -inset, -inset), std::max<qreal>(0, cornerRadius - inset)));
}
} // namespace

QPainterPath shape(const QRectF& rect, qreal cornerRadius)
{
    QPainterPath path;
    path.addRoundedRect(rect, cornerRadius, cornerRadius);
    return path;
}

void paint(QPainter& painter, const QRectF& rect, qreal cornerRadius, const QPalette& palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette.color(QPalette::Window);
    fill.setAlphaF(static_cast<float>(kFillOpacity));
    painter.fillPath(shape(rect, cornerRadius), fill);
    strokeInside(painter, rect, cornerRadius, PanelStyle::primary(palette, kBorderOpacity), kBorderWidth);
    painter.restore();
}

QRegion mask(const QSize& size, qreal cornerRadius)
{
    QBitmap bitmap(size);
    bitmap.fill(Qt::color0);
    QPainter painter(&bitmap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawPath(shape(QRectF(QPointF(0, 0), QSizeF(size)), cornerRadius));
    painter.end();
    return QRegion(bitmap);
}

void paintCard(QPainter& painter, const QRectF& rect, qreal cornerRadius, const QColor& fill,
               const QColor& border, qreal lineWidth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape(rect, cornerRadius), fill);
    if (border.isValid())
        strokeInside(painter, rect, cornerRadius, border, lineWidth);
    painter.restore();
}

} // namespace quenza::GlassPanelBackground
