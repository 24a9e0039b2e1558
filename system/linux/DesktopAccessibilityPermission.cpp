#include "system/linux/DesktopAccessibilityPermission.h"

#include "system/linux/AccessibilityBus.h"
#include "system/linux/XcbConnection.h"

#include <QProcess>
#include <QStandardPaths>

#include <xcb/xinput.h>
#include <xcb/xtest.h>

namespace quenza {

namespace {

bool displayWatchesAndPostsKeys()
{
    const std::unique_ptr<XcbConnection> connection = XcbConnection::open();
    if (!connection)
        return false;
    xcb_connection_t* c = connection->get();
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(c, &xcb_input_id);
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(c, &xcb_test_id);
    if (!input || !input->present || !test || !test->present)
        return false;
    const XcbPointer<xcb_input_xi_query_version_reply_t> version(
        xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 2), nullptr));
    return version &&
           (version->major_version > 2 || (version->major_version == 2 && version->minor_version >= 2));
}

// On a Wayland session the X server only sees the programs that run through it.
bool isWaylandSession()
{
    return qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

} // namespace

bool DesktopAccessibilityPermission::isTrusted()
{
    if (isWaylandSession() || !AccessibilityBus::isReachable() || !AccessibilityBus::isEnabled())
        return false;
    // Extensions do not come and go while the server runs: one positive answer holds.
    if (!m_displayOffersKeys)
        m_displayOffersKeys = displayWatchesAndPostsKeys();
    return m_displayOffersKeys;
}

bool DesktopAccessibilityPermission::requestTrust()
{
    if (AccessibilityBus::isReachable() && !AccessibilityBus::isEnabled())
        AccessibilityBus::enable();
    return isTrusted();
}

void DesktopAccessibilityPermission::openSettings()
{
    const struct {
        const char* program;
        const char* panel;
    } settingsPrograms[] = {{"gnome-control-center", "universal-access"},
                            {"systemsettings", "kcm_access"},
                            {"systemsettings5", "kcm_access"}};
    for (const auto& settings : settingsPrograms) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(settings.program));
        if (!program.isEmpty()) {
            QProcess::startDetached(program, {QString::fromLatin1(settings.panel)});
            return;
        }
    }
}

} // namespace quenza
