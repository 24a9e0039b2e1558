#pragma once

#include "system/ScreenCaptureTool.h"

#include <memory>

namespace quenza {

// The screenshot tool of the running desktop: the portal on Wayland, the overlay on X11.
class DesktopScreenCapture : public ScreenCaptureTool {
public:
    DesktopScreenCapture();
    ~DesktopScreenCapture() override;

    void run(const QStringList& arguments, const QString& path, Completion completion) override;

private:
    std::unique_ptr<ScreenCaptureTool> m_tool;
};

} // namespace quenza
