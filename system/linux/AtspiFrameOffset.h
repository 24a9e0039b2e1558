#pragma once

#include "system/linux/Responsiveness.h"

#include <QPointF>

#include <atspi/atspi.h>

namespace quenza::AtspiFrameOffset {

// What to add to the screen positions an element reports so that they are where it is drawn.
// A program that draws its own widgets below a toolkit menu bar (an office suite's native menu)
// can measure its root pane from the window's top as if that menu bar were not there, while the
// toolkit's container holding the pane, of the same size, reports where it really is. Zero
// everywhere else.
QPointF of(AtspiAccessible* accessible, Responsiveness& responsiveness);

} // namespace quenza::AtspiFrameOffset
