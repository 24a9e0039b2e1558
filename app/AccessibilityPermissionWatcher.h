#pragma once

#include <QObject>

#include <chrono>
#include <memory>

class QTimer;

namespace quenza {

class AccessibilityPermission;
class AppUIState;
class HotKeyMonitor;

// Starts the double-Shift monitor once the accessibility permission allows it: at once when
// trusted, otherwise after the prompt and a poll that waits for the grant without end.
class AccessibilityPermissionWatcher : public QObject {
    Q_OBJECT

public:
    AccessibilityPermissionWatcher(AccessibilityPermission& permission, AppUIState& uiState, HotKeyMonitor& monitor,
                                   std::chrono::milliseconds pollInterval, QObject* parent = nullptr);
    ~AccessibilityPermissionWatcher() override;

    void startHotKeyRespectingPermission();
    // Replaces a poll that runs: one poll at most.
    void waitForAccessibilityThenStart();
    bool isWaiting() const { return m_permissionTimer != nullptr; }

private:
    AccessibilityPermission& m_permission;
    AppUIState& m_uiState;
    HotKeyMonitor& m_monitor;
    std::chrono::milliseconds m_pollInterval;
    std::unique_ptr<QTimer> m_permissionTimer;
};

} // namespace quenza
