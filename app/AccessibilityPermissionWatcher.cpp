#include "app/AccessibilityPermissionWatcher.h"

#include "app/AppUIState.h"
#include "system/AccessibilityPermission.h"
#include "system/HotKeyMonitor.h"
#include "system/Log.h"

#include <QTimer>

namespace quenza {

AccessibilityPermissionWatcher::AccessibilityPermissionWatcher(AccessibilityPermission& permission,
                                                               AppUIState& uiState, HotKeyMonitor& monitor,
                                                               std::chrono::milliseconds pollInterval,
                                                               QObject* parent)
    : QObject(parent), m_permission(permission), m_uiState(uiState), m_monitor(monitor),
      m_pollInterval(pollInterval)
{
}

AccessibilityPermissionWatcher::~AccessibilityPermissionWatcher() = default;

void AccessibilityPermissionWatcher::startHotKeyRespectingPermission()
{
    const bool trusted = m_permission.isTrusted();
    m_uiState.setAccessibilityTrusted(trusted);
    if (trusted) {
        const bool started = m_monitor.start();
        qCDebug(Log::hotkey(), "事件监听启动: %s", qUtf8Printable(Log::flag(started)));
        return;
    }
    qCDebug(Log::app(), "未授权辅助功能, 弹出引导并等待授权");
    m_permission.requestTrust();
    waitForAccessibilityThenStart();
}

void AccessibilityPermissionWatcher::waitForAccessibilityThenStart()
{
    m_permissionTimer.reset();
    m_permissionTimer = std::make_unique<QTimer>();
    m_permissionTimer->setInterval(m_pollInterval);
    connect(m_permissionTimer.get(), &QTimer::timeout, this, [this] {
        if (!m_permission.isTrusted())
            return;
        // Deleted later: this runs inside the timer's own signal.
        m_permissionTimer.release()->deleteLater();
        m_uiState.setAccessibilityTrusted(true);
        const bool started = m_monitor.start();
        qCDebug(Log::hotkey(), "授权完成, 事件监听启动: %s", qUtf8Printable(Log::flag(started)));
    });
    m_permissionTimer->start();
}

} // namespace quenza
