#include "system/linux/PortalMotionPreference.h"

namespace quenza {

PortalMotionPreference::PortalMotionPreference(QDBusConnection bus, const QString& service, QObject* parent)
    : MotionPreference(parent)
    , m_setting(std::move(bus), service, QStringLiteral("org.gnome.desktop.interface"),
                QStringLiteral("enable-animations"))
{
    connect(&m_setting, &PortalSetting::changed, this, &PortalMotionPreference::take);
}

void PortalMotionPreference::take(const QVariant& value)
{
    const bool reduces = value.metaType() == QMetaType::fromType<bool>() && !value.toBool();
    if (reduces == m_reducesMotion)
        return;
    m_reducesMotion = reduces;
    emit changed();
}

} // namespace quenza
