#pragma once

#include "system/ScreenCaptureTool.h"

#include <QPointer>

namespace quenza {

class RegionSelectionOverlay;

// The interactive capture on X11: the screen under the pointer is frozen and shown full
// screen, and the dragged rectangle of it is written as PNG.
class X11ScreenCapture : public ScreenCaptureTool {
public:
    ~X11ScreenCapture() override;

    void run(const QStringList& arguments, const QString& path, Completion completion) override;

private:
    QPointer<RegionSelectionOverlay> m_overlay;
};

} // namespace quenza
