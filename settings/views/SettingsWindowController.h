#pragma once

#include "settings/views/DesktopActions.h"
#include "settings/views/SettingsView.h"

#include <QObject>

#include <memory>

class QWidget;

namespace quenza {

// The settings window: an ordinary titled window of 460 × 480 holding the settings view, built
// on the first show and kept, so a later show keeps the selected tab and the view's state.
//
// It keeps references to the stores and the speech service of `SettingsView::Stores` (the
// caller keeps them alive) and uses `desktop` for launch at login and the restart; the
// coordinator passes `DesktopActions::platform()`.
class SettingsWindowController : public QObject {
    Q_OBJECT
public:
    SettingsWindowController(SettingsView::Stores stores, DesktopActions desktop, QObject* parent = nullptr);
    ~SettingsWindowController() override;

    // Builds the window on the first call (centred then) and brings it to the front.
    void show();
    bool isVisible() const;

    QWidget* window() const { return m_window.get(); }
    SettingsView* view() const { return m_view; }

private:
    void makeWindow();

    SettingsView::Stores m_stores;
    DesktopActions m_desktop;
    std::unique_ptr<QWidget> m_window;
    SettingsView* m_view = nullptr;
};

} // namespace quenza
