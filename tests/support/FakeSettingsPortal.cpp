#include "support/FakeSettingsPortal.h"

#include <QCoreApplication>
#include <QDBusMessage>

namespace quenza::test {

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");

// Each portal a name of its own, so one test's portal never answers for the next.
int nextNumber()
{
    static int number = 0;
    return ++number;
}

} // namespace

FakeSettingsPortal::FakeSettingsPortal()
    : m_number(nextNumber()), m_connectionName(QStringLiteral("fake-settings-portal-%1").arg(m_number)),
      m_service(QStringLiteral("org.quenza.test.portal.p%1.n%2").arg(QCoreApplication::applicationPid()).arg(m_number)),
      m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connectionName))
{
    m_bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots);
    m_bus.registerService(m_service);
}

FakeSettingsPortal::~FakeSettingsPortal()
{
    m_bus.unregisterService(m_service);
    m_bus.unregisterObject(kPath);
    QDBusConnection::disconnectFromBus(m_connectionName);
}

void FakeSettingsPortal::set(const QString& group, const QString& key, const QVariant& value)
{
    m_values.insert({group, key}, value);
}

void FakeSettingsPortal::change(const QString& group, const QString& key, const QVariant& value)
{
    set(group, key, value);
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("SettingChanged"));
    signal << group << key << QVariant::fromValue(QDBusVariant(value));
    m_bus.send(signal);
}

QDBusVariant FakeSettingsPortal::Read(const QString& group, const QString& key) const
{
    const auto found = m_values.constFind({group, key});
    if (found == m_values.constEnd())
        return QDBusVariant(QString());
    return QDBusVariant(QVariant::fromValue(QDBusVariant(*found)));
}

} // namespace quenza::test
