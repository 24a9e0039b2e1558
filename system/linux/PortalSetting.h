#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariant>

namespace quenza {

// One value of the settings portal (org.freedesktop.portal.Settings), read without blocking and
// followed while it changes. `changed` carries the value with the portal's variant wrapping taken
// off; nothing arrives where there is no portal or the desktop does not know the key.
class PortalSetting : public QObject {
    Q_OBJECT
public:
    static inline const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");

    PortalSetting(QDBusConnection bus, const QString& service, QString group, QString key,
                  QObject* parent = nullptr);

signals:
    void changed(const QVariant& value);

private slots:
    void onSettingChanged(const QDBusMessage& message);

private:
    void take(const QVariant& value);

    QString m_group;
    QString m_key;
};

} // namespace quenza
