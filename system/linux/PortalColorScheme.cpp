#include "system/linux/PortalColorScheme.h"

namespace quenza {

PortalColorScheme::PortalColorScheme(QDBusConnection bus, const QString& service, QObject* parent)
    : DesktopColorScheme(parent)
    , m_setting(std::move(bus), service, QStringLiteral("org.freedesktop.appearance"),
                QStringLiteral("color-scheme"))
{
    connect(&m_setting, &PortalSetting::changed, this, &PortalColorScheme::take);
}

void PortalColorScheme::take(const QVariant& value)
{
    // 0 no preference, 1 prefers dark, 2 prefers light.
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    m_prefersDark = ok && scheme == 1;
    emit changed();
}

} // namespace quenza
