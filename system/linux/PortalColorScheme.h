#pragma once

#include "system/DesktopColorScheme.h"

#include "system/linux/PortalSetting.h"

#include <QDBusConnection>
#include <QString>

namespace quenza {

// The desktop's preference read from the settings portal ("org.freedesktop.appearance"
// "color-scheme") without blocking, and followed while it changes. Without a portal the desktop
// counts as light.
class PortalColorScheme : public DesktopColorScheme {
    Q_OBJECT
public:
    static inline const QString portalService = PortalSetting::portalService;

    explicit PortalColorScheme(QDBusConnection bus = QDBusConnection::sessionBus(),
                               const QString& service = portalService, QObject* parent = nullptr);

    bool prefersDark() const override { return m_prefersDark; }

private:
    void take(const QVariant& value);

    PortalSetting m_setting;
    bool m_prefersDark = false;
};

} // namespace quenza
