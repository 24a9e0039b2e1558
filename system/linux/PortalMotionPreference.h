#pragma once

#include "system/MotionPreference.h"

#include "system/linux/PortalSetting.h"

#include <QDBusConnection>
#include <QString>

namespace quenza {

// GNOME's "enable-animations" as the settings portal passes it on, read without blocking and
// followed while it changes. Without a portal, or where the desktop does not say, animations
// stay on.
class PortalMotionPreference : public MotionPreference {
    Q_OBJECT
public:
    static inline const QString portalService = PortalSetting::portalService;

    explicit PortalMotionPreference(QDBusConnection bus = QDBusConnection::sessionBus(),
                                    const QString& service = portalService, QObject* parent = nullptr);

    bool reducesMotion() const override { return m_reducesMotion; }

private:
    void take(const QVariant& value);

    PortalSetting m_setting;
    bool m_reducesMotion = false;
};

} // namespace quenza
