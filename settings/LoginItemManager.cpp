#include "settings/LoginItemManager.h"

#include "system/LaunchAtLogin.h"

#include <QCoreApplication>

namespace quenza {

LoginItemManager::LoginItemManager(LaunchAtLogin& launchAtLogin) : m_launchAtLogin(launchAtLogin) {}

bool LoginItemManager::set(bool enabled)
{
    const auto result =
        enabled ? m_launchAtLogin.enable(QCoreApplication::applicationFilePath()) : m_launchAtLogin.disable();
    if (result)
        return true;
    qWarning("[quenza] 开机自启设置失败: %s", qUtf8Printable(result.error()));
    return false;
}

bool LoginItemManager::isEnabled() const
{
    return m_launchAtLogin.isEnabled();
}

} // namespace quenza
