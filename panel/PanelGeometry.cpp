#include "panel/PanelGeometry.h"

#include <algorithm>
#include <cmath>

namespace quenza::PanelGeometry {

namespace {
constexpr qreal kGapBelowSelection = 6;
constexpr qreal kGapBelowPointer = 12;
constexpr qreal kScreenInset = 8;
constexpr qreal kMinimumPanelHeight = 100;
constexpr qreal kMaximumPanelHeightWithoutScreen = 560;
constexpr qreal kScreenShare = 0.7;
constexpr qreal kMinimumResultHeight = 24;
} // namespace

QPointF anchorFor(const std::optional<QRectF>& selection, QPointF pointer)
{
    if (selection)
        return {selection->left(), selection->top() + selection->height() + kGapBelowSelection};
    return {pointer.x(), pointer.y() + kGapBelowPointer};
}

QPointF clampedTopLeft(QPointF anchor, QSizeF size, const std::optional<QRectF>& available)
{
    if (!available)
        return anchor;
    const QRectF& v = *available;
    qreal x = anchor.x();
    x = std::max(x, v.left() + kScreenInset);
    x = std::min(x, v.left() + v.width() - size.width() - kScreenInset);
    // The later clamp of each pair wins, so an oversized panel keeps its right and top edges
    // inside: in top-left coordinates the bottom-edge clamp comes first.
    qreal y = anchor.y();
    y = std::min(y, v.top() + v.height() - size.height() - kScreenInset);
    y = std::max(y, v.top() + kScreenInset);
    return {x, y};
}

qreal followedHeight(qreal contentHeight, const std::optional<qreal>& visibleHeight)
{
    if (visibleHeight)
        return std::min(std::max(contentHeight, kMinimumPanelHeight), kScreenShare * *visibleHeight);
    return std::clamp(contentHeight, kMinimumPanelHeight, kMaximumPanelHeightWithoutScreen);
}

bool differsNoticeably(qreal current, qreal target)
{
    return std::abs(current - target) > 1;
}

qreal resultViewportHeight(qreal textHeight, qreal maxHeight)
{
    return std::min(std::max(textHeight, kMinimumResultHeight), maxHeight);
}

bool resultScrolls(qreal textHeight, qreal maxHeight)
{
    return textHeight > maxHeight;
}

} // namespace quenza::PanelGeometry
