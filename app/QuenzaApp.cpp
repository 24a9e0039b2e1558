#include "app/QuenzaApp.h"

#include "app/AppCoordinator.h"
#include "app/InstanceCommand.h"
#include "app/TrayIconArtwork.h"
#include "app/TrayMenu.h"
#include "system/Log.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

namespace quenza {

QuenzaApp::QuenzaApp(AppCoordinator& coordinator, QObject* parent) : QObject(parent), m_coordinator(coordinator) {}

QuenzaApp::~QuenzaApp() = default;

void QuenzaApp::start()
{
    m_menu = std::make_unique<TrayMenu>(m_coordinator);
    connect(m_menu.get(), &TrayMenu::quitRequested, this, &QuenzaApp::quitRequested);
    showTray();
    m_coordinator.start();
}

void QuenzaApp::showTray()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        qCDebug(Log::app(), "没有系统托盘: 再次启动 Quenza 即在鼠标处打开菜单");
        return;
    }
    m_tray = std::make_unique<QSystemTrayIcon>(TrayIconArtwork::icon());
    m_tray->setToolTip(QStringLiteral("Quenza"));
    m_tray->setContextMenu(&m_menu->menu());
    connect(m_tray.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            popUpMenu();
    });
    m_tray->show();
    qCDebug(Log::app(), "托盘就绪");
}

void QuenzaApp::popUpMenu()
{
    m_menu->menu().popup(QCursor::pos());
    m_menu->menu().activateWindow();
}

void QuenzaApp::handleArguments(const QStringList& arguments)
{
    const std::optional<InstanceCommand> command = InstanceCommand::fromArguments(arguments);
    if (!command) {
        qCDebug(Log::app(), "实例消息: 未知参数, 忽略");
        return;
    }
    switch (command->kind) {
    case InstanceCommand::Kind::showMenu:
        popUpMenu();
        break;
    case InstanceCommand::Kind::panel:
        m_coordinator.showPanel();
        break;
    case InstanceCommand::Kind::screenshot:
        m_coordinator.captureOCR();
        break;
    case InstanceCommand::Kind::history:
        m_coordinator.showHistoryWindow();
        break;
    case InstanceCommand::Kind::settings:
        m_coordinator.showSettingsWindow();
        break;
    case InstanceCommand::Kind::callbackURL:
        if (!m_coordinator.handleCallbackURL(command->url))
            qCDebug(Log::app(), "实例消息: 没有等待中的网页登录, 忽略回调");
        break;
    }
}

} // namespace quenza
