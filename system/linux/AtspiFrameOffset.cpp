#include "system/linux/AtspiFrameOffset.h"

#include "system/linux/GObjectRef.h"

#include <QRect>

#include <algorithm>
#include <optional>

namespace quenza::AtspiFrameOffset {

namespace {

constexpr int ancestorLimit = 32;
// The application, its window, and the containers the toolkit puts around the root pane.
constexpr int holderDepthLimit = 4;
constexpr gint childLimit = 16;

GObjectRef<AtspiAccessible> parentOf(AtspiAccessible* accessible, Responsiveness& responsiveness)
{
    return GObjectRef<AtspiAccessible>(
        guarded(responsiveness, [&](GError** e) { return atspi_accessible_get_parent(accessible, e); }));
}

// The toolkit's container that holds a root pane of this size, found from the application's
// windows down: a few levels, a few children each.
std::optional<QPoint> holderOrigin(AtspiAccessible* node, const QRect& pane, Responsiveness& responsiveness,
                                   int depth)
{
    const gint children =
        guarded(responsiveness, [&](GError** e) { return atspi_accessible_get_child_count(node, e); });
    bool holdsRootPane = false;
    for (gint i = 0; i < std::min(children, childLimit) && !holdsRootPane; ++i) {
        GObjectRef<AtspiAccessible> child(guarded(
            responsiveness, [&](GError** e) { return atspi_accessible_get_child_at_index(node, i, e); }));
        holdsRootPane = child && guardedOr(responsiveness, ATSPI_ROLE_INVALID, [&](GError** e) {
                                     return atspi_accessible_get_role(child.get(), e);
                                 }) == ATSPI_ROLE_ROOT_PANE;
    }
    if (holdsRootPane) {
        const std::optional<QRect> holder = screenExtents(node, responsiveness);
        return holder && holder->size() == pane.size() ? std::optional<QPoint>(holder->topLeft()) : std::nullopt;
    }
    if (depth >= holderDepthLimit)
        return std::nullopt;
    for (gint i = 0; i < std::min(children, childLimit) && !responsiveness.isHung(); ++i) {
        GObjectRef<AtspiAccessible> child(guarded(
            responsiveness, [&](GError** e) { return atspi_accessible_get_child_at_index(node, i, e); }));
        if (!child || !hasState(child.get(), ATSPI_STATE_SHOWING, responsiveness))
            continue;
        if (const std::optional<QPoint> origin = holderOrigin(child.get(), pane, responsiveness, depth + 1))
            return origin;
    }
    return std::nullopt;
}

} // namespace

QPointF of(AtspiAccessible* accessible, Responsiveness& responsiveness)
{
    GObjectRef<AtspiAccessible> current = GObjectRef<AtspiAccessible>::retained(accessible);
    for (int depth = 0; current && depth < ancestorLimit && !responsiveness.isHung(); ++depth) {
        const AtspiRole role = guardedOr(responsiveness, ATSPI_ROLE_INVALID, [&](GError** e) {
            return atspi_accessible_get_role(current.get(), e);
        });
        if (role == ATSPI_ROLE_APPLICATION || role == ATSPI_ROLE_FRAME)
            return {};
        if (role == ATSPI_ROLE_ROOT_PANE)
            break;
        current = parentOf(current.get(), responsiveness);
    }
    if (!current || responsiveness.isHung())
        return {};
    const std::optional<QRect> pane = screenExtents(current.get(), responsiveness);
    GObjectRef<AtspiAccessible> application(guarded(
        responsiveness, [&](GError** e) { return atspi_accessible_get_application(current.get(), e); }));
    if (!pane || pane->isEmpty() || !application)
        return {};
    const std::optional<QPoint> origin = holderOrigin(application.get(), *pane, responsiveness, 0);
    return origin ? QPointF(*origin - pane->topLeft()) : QPointF();
}

} // namespace quenza::AtspiFrameOffset
