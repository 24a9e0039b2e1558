// GNOME's animation switch read through a settings portal served by the test itself.
#include "system/linux/PortalMotionPreference.h"

#include "support/FakeSettingsPortal.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace quenza;

namespace {

const QString kInterface = QStringLiteral("org.gnome.desktop.interface");

TEST(PortalMotionPreference, FollowsGnomesAnimationSwitch)
{
    test::FakeSettingsPortal portal;
    portal.set(kInterface, QStringLiteral("enable-animations"), false);
    PortalMotionPreference motion(QDBusConnection::sessionBus(), portal.service());
    QSignalSpy changed(&motion, &MotionPreference::changed);
    ASSERT_TRUE(changed.wait(2000)) << "the portal was read";
    EXPECT_TRUE(motion.reducesMotion());

    portal.change(kInterface, QStringLiteral("enable-animations"), true);
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_FALSE(motion.reducesMotion());

    portal.change(kInterface, QStringLiteral("gtk-theme"), false);
    portal.change(QStringLiteral("org.gnome.desktop.a11y"), QStringLiteral("enable-animations"), false);
    portal.change(kInterface, QStringLiteral("enable-animations"), QStringLiteral("no"));
    EXPECT_FALSE(changed.wait(300)) << "another key, group or a value that is no flag changes nothing";
    EXPECT_FALSE(motion.reducesMotion());
}

TEST(PortalMotionPreference, WithoutAPortalAnimationsStayOn)
{
    PortalMotionPreference motion(QDBusConnection::sessionBus(), QStringLiteral("org.quenza.test.none"));
    QTest::qWait(200);
    EXPECT_FALSE(motion.reducesMotion());
}

} // namespace
