#include "system/linux/DesktopScreenCapture.h"

#include "system/linux/PortalScreenCapture.h"
#include "system/linux/X11ScreenCapture.h"

#include <QGuiApplication>

namespace quenza {

DesktopScreenCapture::DesktopScreenCapture()
{
    // Wayland lets no client read the screen; only the portal can. A program on XWayland sees
    // only the X programs' windows, so the session decides, not the platform plugin.
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
                         qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
                         qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (wayland)
        m_tool = std::make_unique<PortalScreenCapture>();
    else
        m_tool = std::make_unique<X11ScreenCapture>();
}

DesktopScreenCapture::~DesktopScreenCapture() = default;

void DesktopScreenCapture::run(const QStringList& arguments, const QString& path, Completion completion)
{
    m_tool->run(arguments, path, std::move(completion));
}

} // namespace quenza
