#pragma once

#include "system/ScreenCaptureTool.h"

namespace quenza {

// The interactive capture through the desktop portal (Wayland): the portal lets the user pick
// a region and saves it; the picture is moved to the requested path as PNG.
class PortalScreenCapture : public ScreenCaptureTool {
public:
    void run(const QStringList& arguments, const QString& path, Completion completion) override;
};

} // namespace quenza
