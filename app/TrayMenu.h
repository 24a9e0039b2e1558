#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QMenu;

namespace quenza {

class AppCoordinator;

// The tray's menu: every window, the panel, the screenshot translation, the account and quit.
// Rebuilt whenever the account, the billing status or the accessibility trust changes.
class TrayMenu : public QObject {
    Q_OBJECT

public:
    explicit TrayMenu(AppCoordinator& coordinator, QObject* parent = nullptr);
    ~TrayMenu() override;

    QMenu& menu() { return *m_menu; }
    // "Quenza v" and the program's version, "—" when it has none.
    static QString aboutLine(const QString& version);
    void rebuild();

signals:
    void quitRequested();

private:
    AppCoordinator& m_coordinator;
    std::unique_ptr<QMenu> m_menu;
};

} // namespace quenza
