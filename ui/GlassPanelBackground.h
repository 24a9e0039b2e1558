#pragma once

#include <QRectF>

class QColor;
class QPainter;
class QPainterPath;
class QPalette;
class QRegion;
class QSize;

namespace quenza::GlassPanelBackground {

// The slab's outline: a rounded rectangle with the same radius on all four corners.
QPainterPath shape(const QRectF& rect, qreal cornerRadius);

// The translucent rounded slab with its 1-point border in the primary colour at 12 %, the
// stroke inset by half its width so it never spills outside the outline.
void paint(QPainter& painter, const QRectF& rect, qreal cornerRadius, const QPalette& palette);

// The window shape for displays without a compositing manager, where transparent corners would
// show black.
QRegion mask(const QSize& size, qreal cornerRadius);

// The filled card behind the panel's text editors, optionally bordered.
void paintCard(QPainter& painter, const QRectF& rect, qreal cornerRadius, const QColor& fill,
               const QColor& border, qreal lineWidth);

} // namespace quenza::GlassPanelBackground
