// GNOME's animation switch read through a settings portal served by the test itself.
#include "system/linux/PortalMotionPreference.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace quenza;

namespace {

class FakeInterfacePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    explicit FakeInterfacePortal(QVariant animations)
        : m_animations(std::move(animations)),
          m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                              QStringLiteral("fake-motion-portal")))
    {
        m_bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                             QDBusConnection::ExportAllSlots);
        m_bus.registerService(service());
    }
    ~FakeInterfacePortal() override
    {
        m_bus.unregisterService(service());
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-motion-portal"));
    }

    static QString service()
    {
        return QStringLiteral("org.quenza.test.motion.p%1").arg(QCoreApplication::applicationPid());
    }

    void change(const QString& key, const QVariant& value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                         QStringLiteral("org.freedesktop.portal.Settings"),
                                                         QStringLiteral("SettingChanged"));
        signal << QStringLiteral("org.gnome.desktop.interface") << key
               << QVariant::fromValue(QDBusVariant(value));
        m_bus.send(signal);
    }

public slots:
    // Like older portals, the value comes wrapped in a second variant.
    QDBusVariant Read(const QString& group, const QString& key)
    {
        if (group != QStringLiteral("org.gnome.desktop.interface") ||
            key != QStringLiteral("enable-animations"))
            return QDBusVariant(QString());
        return QDBusVariant(QVariant::fromValue(QDBusVariant(m_animations)));
    }

private:
    QVariant m_animations;
    QDBusConnection m_bus;
};

TEST(PortalMotionPreference, FollowsGnomesAnimationSwitch)
{
    FakeInterfacePortal portal(false);
    PortalMotionPreference motion(QDBusConnection::sessionBus(), FakeInterfacePortal::service());
    QSignalSpy changed(&motion, &MotionPreference::changed);
    ASSERT_TRUE(changed.wait(2000)) << "the portal was read";
    EXPECT_TRUE(motion.reducesMotion());

    portal.change(QStringLiteral("enable-animations"), true);
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_FALSE(motion.reducesMotion());

    portal.change(QStringLiteral("gtk-theme"), false);
    portal.change(QStringLiteral("enable-animations"), QStringLiteral("no"));
    EXPECT_FALSE(changed.wait(300)) << "another key or a value that is no flag changes nothing";
    EXPECT_FALSE(motion.reducesMotion());
}

TEST(PortalMotionPreference, WithoutAPortalAnimationsStayOn)
{
    PortalMotionPreference motion(QDBusConnection::sessionBus(), QStringLiteral("org.quenza.test.none"));
    QTest::qWait(200);
    EXPECT_FALSE(motion.reducesMotion());
}

} // namespace

#include "PortalMotionPreferenceTest.moc"
