#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

namespace quenza::test {

// The desktop's settings portal, served by this process on a bus connection of its own under a
// name of its own (`service()`). It answers Read for the values the test set, like older portals
// with the value wrapped in a second variant, and an empty text for any other key.
class FakeSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    FakeSettingsPortal();
    ~FakeSettingsPortal() override;

    const QString& service() const { return m_service; }
    // Sets a value that Read answers from now on, without telling anyone.
    void set(const QString& group, const QString& key, const QVariant& value);
    // Sets the value and sends SettingChanged, as the portal does when the desktop changes it.
    void change(const QString& group, const QString& key, const QVariant& value);

public slots:
    QDBusVariant Read(const QString& group, const QString& key) const;

private:
    int m_number;
    QString m_connectionName;
    QString m_service;
    QDBusConnection m_bus;
    QHash<QPair<QString, QString>, QVariant> m_values;
};

} // namespace quenza::test
