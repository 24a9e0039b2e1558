#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace quenza::PanelGeometry {

// The panel's top-left corner: 6 points below the selection's lower edge, left-aligned with it,
// or 12 points below the pointer when no rectangle is known. Screen coordinates, origin top left.
QPointF anchorFor(const std::optional<QRectF>& selection, QPointF pointer);

// Keeps a panel of `size` hanging down from `anchor` 8 points inside `available`. Without a
// screen the anchor is used as it is. When the panel is larger than the visible area its right
// and top edges stay inside.
QPointF clampedTopLeft(QPointF anchor, QSizeF size, const std::optional<QRectF>& available);

// The window height that follows a reported content height: at least 100, at most 70 % of the
// screen's visible height, or 100 to 560 when there is no screen.
qreal followedHeight(qreal contentHeight, const std::optional<qreal>& visibleHeight);

// Heights within one point of each other count as equal, so a measurement that jitters does
// not resize the window back and forth.
bool differsNoticeably(qreal current, qreal target);

// The result's scrolling area: 24 to `maxHeight` high; it scrolls only above `maxHeight`.
qreal resultViewportHeight(qreal textHeight, qreal maxHeight);
bool resultScrolls(qreal textHeight, qreal maxHeight);

} // namespace quenza::PanelGeometry
