#include "update/UpdateGentleReminders.h"

#include <QApplication>
#include <QWidget>

namespace quenza {

namespace {

void activateVisibleWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isWindow() && !(window->windowFlags() & Qt::Popup)) {
            window->raise();
            window->activateWindow();
        }
    }
}

} // namespace

UpdateGentleReminders::UpdateGentleReminders(std::function<void()> activateApplication)
    : m_activateApplication(activateApplication ? std::move(activateApplication) : activateVisibleWindows)
{
}

bool UpdateGentleReminders::shouldHandleShowingScheduledUpdate(const AppcastEntry&, bool) const
{
    return true;
}

void UpdateGentleReminders::willHandleShowingUpdate(bool handleShowingUpdate, const AppcastEntry&,
                                                    const UserUpdateState& state)
{
    if (handleShowingUpdate && !state.userInitiated)
        m_activateApplication();
}

bool UpdateGentleReminders::shouldShowVersionHistory(const AppcastEntry&) const
{
    return static_cast<bool>(onShowVersionHistory);
}

void UpdateGentleReminders::showVersionHistory(const AppcastEntry&)
{
    if (onShowVersionHistory)
        onShowVersionHistory();
}

} // namespace quenza
