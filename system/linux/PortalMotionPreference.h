#pragma once

#include "system/MotionPreference.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

namespace quenza {

// GNOME's "enable-animations" as the settings portal passes it on, read without blocking and
// followed while it changes. Without a portal, or where the desktop does not say, animations
// stay on.
class PortalMotionPreference : public MotionPreference {
    Q_OBJECT
public:
    static inline const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");

    explicit PortalMotionPreference(QDBusConnection bus = QDBusConnection::sessionBus(),
                                    const QString& service = portalService, QObject* parent = nullptr);

    bool reducesMotion() const override { return m_reducesMotion; }

private slots:
    void onSettingChanged(const QDBusMessage& message);

private:
    void take(const QVariant& value);

    bool m_reducesMotion = false;
};

} // namespace quenza
