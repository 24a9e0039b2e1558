#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class QSystemTrayIcon;

namespace quenza {

class AppCoordinator;
class TrayMenu;
class WindowShortcuts;

// The program's one visible presence: the tray icon with its menu, or, on desktops without a
// tray, the same menu at the pointer when the program is started again.
class QuenzaApp : public QObject {
    Q_OBJECT

public:
    explicit QuenzaApp(AppCoordinator& coordinator, QObject* parent = nullptr);
    ~QuenzaApp() override;

    // Builds the menu and the tray icon, then starts the coordinator.
    void start();
    // The arguments of a later start of the program.
    void handleArguments(const QStringList& arguments);

    TrayMenu& menu() { return *m_menu; }
    QSystemTrayIcon* trayIcon() const { return m_tray.get(); }

signals:
    void quitRequested();

private:
    void showTray();
    void popUpMenu();

    AppCoordinator& m_coordinator;
    std::unique_ptr<TrayMenu> m_menu;
    // Destroyed before the menu whose items it hands out.
    std::unique_ptr<WindowShortcuts> m_windowShortcuts;
    std::unique_ptr<QSystemTrayIcon> m_tray;
};

} // namespace quenza
