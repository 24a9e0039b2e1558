#include "app/QuenzaApp.h"

#include "app/AppCoordinator.h"
#include "app/InstanceCommand.h"
#include "app/TrayIconArtwork.h"
#include "app/TrayMenu.h"
#include "app/WindowShortcuts.h"
#include "settings/AuthStore.h"
#include "system/Log.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

namespace quenza {

QuenzaApp::QuenzaApp(AppCoordinator& coordinator, QObject* parent) : QObject(parent), m_coordinator(coordinator) {}

QuenzaApp::~QuenzaApp() = default;

void QuenzaApp::start()
{
    // Reading the two stores creates them; the menu watches them for as long as it lives.
    AuthStore& auth = m_coordinator.authStore();
    BillingStore& billing = m_coordinator.billingStore();
    m_menu = std::make_unique<TrayMenu>(auth, billing, m_coordinator.uiState(), m_coordinator.menuActions());
    connect(m_menu.get(), &TrayMenu::quitRequested, this, &QuenzaApp::quitRequested);
    // The menu's shortcuts work in every window of the program too.
    m_windowShortcuts = std::make_unique<WindowShortcuts>(m_menu->shortcutItems());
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
    // The same actions as the menu's items.
    const TrayMenu::Actions& actions = m_menu->actions();
    switch (command->kind) {
    case InstanceCommand::Kind::showMenu:
        popUpMenu();
        break;
    case InstanceCommand::Kind::panel:
        actions.showPanel();
        break;
    case InstanceCommand::Kind::screenshot:
        actions.captureOCR();
        break;
    case InstanceCommand::Kind::history:
        actions.showHistoryWindow();
        break;
    case InstanceCommand::Kind::settings:
        actions.showSettingsWindow();
        break;
    case InstanceCommand::Kind::callbackURL:
        if (!m_coordinator.authStore().handleCallbackURL(command->url))
            qCDebug(Log::app(), "实例消息: 没有等待中的网页登录, 忽略回调");
        break;
    }
}

} // namespace quenza
