#include "settings/AppEnvironment.h"
#include "settings/LoginItemManager.h"
#include "system/linux/PortalColorScheme.h"
#include "system/linux/ShellRelaunchCommand.h"
#include "system/linux/XdgAutostartEntry.h"

#include "support/FakeDesktopColorScheme.h"
#include "support/FakeRelaunchCommand.h"
#include "support/FakeSettingsPortal.h"
#include "support/TemporaryXdgHome.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quenza;

namespace {

const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");

bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

TEST(AppEnvironment, ExplicitThemesSetTheirPaletteOnFusion)
{
    test::FakeDesktopColorScheme desktop;
    desktop.setPrefersDark(true);
    test::FakeRelaunchCommand relaunchCommand;
    AppEnvironment environment(desktop, relaunchCommand);
    environment.applyTheme(QStringLiteral("dark"));
    EXPECT_TRUE(isDark(QApplication::palette()));
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    environment.applyTheme(QStringLiteral("light"));
    EXPECT_FALSE(isDark(QApplication::palette()));
}

TEST(AppEnvironment, AnyOtherThemeFollowsTheDesktopAndItsChanges)
{
    test::FakeSettingsPortal portal;
    portal.set(kAppearance, kColorScheme, 1u);
    PortalColorScheme desktop(QDBusConnection::sessionBus(), portal.service());
    QSignalSpy changed(&desktop, &DesktopColorScheme::changed);
    ShellRelaunchCommand relaunchCommand;
    AppEnvironment environment(desktop, relaunchCommand);
    ASSERT_TRUE(changed.wait(2000)) << "the portal was read";
    EXPECT_TRUE(desktop.prefersDark());

    for (const QString& theme : {QStringLiteral("system"), QStringLiteral("Dark"), QStringLiteral("LIGHT")}) {
        environment.applyTheme(QStringLiteral("light"));
        environment.applyTheme(theme);
        EXPECT_TRUE(isDark(QApplication::palette())) << theme.toStdString();
    }

    portal.change(kAppearance, kColorScheme, 2u);
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_FALSE(isDark(QApplication::palette())) << "a change on the desktop is followed";

    environment.applyTheme(QStringLiteral("dark"));
    portal.change(kAppearance, kColorScheme, 0u);
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_TRUE(isDark(QApplication::palette())) << "an explicit theme stops following";
}

TEST(AppEnvironment, WithoutAPortalTheDesktopCountsAsLight)
{
    PortalColorScheme desktop(QDBusConnection::sessionBus(), QStringLiteral("org.quenza.test.none"));
    ShellRelaunchCommand relaunchCommand;
    AppEnvironment environment(desktop, relaunchCommand);
    environment.applyTheme(QStringLiteral("dark"));
    environment.applyTheme(QStringLiteral("system"));
    EXPECT_FALSE(isDark(QApplication::palette()));
}

TEST(AppEnvironment, AGoneEnvironmentNoLongerFollowsTheDesktop)
{
    test::FakeDesktopColorScheme desktop;
    test::FakeRelaunchCommand relaunchCommand;
    {
        AppEnvironment environment(desktop, relaunchCommand);
        environment.applyTheme(QStringLiteral("system"));
        desktop.setPrefersDark(true);
        EXPECT_TRUE(isDark(QApplication::palette()));
    }
    desktop.setPrefersDark(false);
    EXPECT_TRUE(isDark(QApplication::palette()));
    AppEnvironment(desktop, relaunchCommand).applyTheme(QStringLiteral("light"));
}

TEST(AppEnvironment, RelaunchStartsTheProgramLaterAndQuits)
{
    QTemporaryDir dir;
    // A name that would run a command if it were ever parsed by the shell.
    const QString program = dir.path() + QStringLiteral("/my app $(touch pwned) \"q\"");
    const QString marker = dir.path() + QStringLiteral("/started");
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$QUENZA_RELAUNCHED\" >\"$(dirname \"$0\")/started\"\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    test::FakeDesktopColorScheme desktop;
    ShellRelaunchCommand relaunchCommand;
    AppEnvironment environment(desktop, relaunchCommand);
    bool started = false;
    QTimer::singleShot(0, [&] { started = environment.relaunch(program); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the application was asked to quit";
    EXPECT_TRUE(started);
    EXPECT_FALSE(QFile::exists(marker)) << "the new instance waits";
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker) && QFileInfo(marker).size() > 0, 5000);
    QFile markerFile(marker);
    ASSERT_TRUE(markerFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(markerFile.readAll(), "1\n") << "the new instance knows it is a restart";
    EXPECT_FALSE(QFile::exists(QStringLiteral("pwned")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/pwned")));
}

TEST(AppEnvironment, AFailedRelaunchStillQuits)
{
    test::FakeDesktopColorScheme desktop;
    test::FakeRelaunchCommand relaunchCommand;
    relaunchCommand.succeeds = false;
    AppEnvironment environment(desktop, relaunchCommand);
    bool started = true;
    QTimer::singleShot(0, [&] { started = environment.relaunch(QStringLiteral("/nowhere/quenza")); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the application was asked to quit";
    EXPECT_FALSE(started);

    QTimer::singleShot(0, [&] { environment.relaunch(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(relaunchCommand.started,
              (QStringList{QStringLiteral("/nowhere/quenza"), QCoreApplication::applicationFilePath()}));
}

TEST(AppEnvironment, RelaunchEndsTheProgramThroughItsQuitPath)
{
    test::FakeDesktopColorScheme desktop;
    test::FakeRelaunchCommand relaunchCommand;
    int quits = 0;
    AppEnvironment environment(desktop, relaunchCommand, [&quits] { ++quits; });
    QTimer::singleShot(0, [&] { environment.relaunch(); });
    QTimer::singleShot(300, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QCoreApplication::exec(), 7) << "the application is not quit behind the quit path's back";
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(relaunchCommand.started, QStringList{QCoreApplication::applicationFilePath()});
}

class LoginItemManagerTest : public ::testing::Test {
protected:
    static void capture(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        s_messages.append(message);
    }
    void SetUp() override
    {
        s_messages.clear();
        m_previousHandler = qInstallMessageHandler(&capture);
    }
    void TearDown() override { qInstallMessageHandler(m_previousHandler); }

    static inline QStringList s_messages;
    QtMessageHandler m_previousHandler = nullptr;
    test::TemporaryXdgHome m_home;
    XdgAutostartEntry m_autostart;
    LoginItemManager m_manager{m_autostart};
};

TEST_F(LoginItemManagerTest, SwitchingOnWritesAnAutostartEntryAndOffRemovesIt)
{
    const QString entry = m_home.configHome() + QStringLiteral("/autostart/" QUENZA_APP_ID ".desktop");
    EXPECT_EQ(XdgAutostartEntry::filePath(), entry);
    EXPECT_FALSE(m_manager.isEnabled());

    EXPECT_TRUE(m_manager.set(true));
    EXPECT_TRUE(m_manager.isEnabled());
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), XdgAutostartEntry::desktopEntry(QCoreApplication::applicationFilePath()));

    EXPECT_TRUE(m_manager.set(false));
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_TRUE(m_manager.set(false)) << "off when already off succeeds";
    EXPECT_TRUE(s_messages.isEmpty());
}

TEST_F(LoginItemManagerTest, TheProgramPathIsQuotedForTheExecLine)
{
    const QList<std::pair<QString, QByteArray>> cases{
        {QStringLiteral("/usr/bin/quenza"), R"(Exec="/usr/bin/quenza")"},
        {QStringLiteral("/opt/my app/quenza"), R"(Exec="/opt/my app/quenza")"},
        {QStringLiteral("/a/\"q\"$x`y`"), R"(Exec="/a/\\"q\\"\\$x\\`y\\`")"},
        {QStringLiteral("/a\\b/100%"), R"(Exec="/a\\\\b/100%%")"},
    };
    for (const auto& [path, line] : cases) {
        const QByteArray entry = XdgAutostartEntry::desktopEntry(path);
        EXPECT_TRUE(entry.contains("\n" + line + "\n")) << entry.toStdString();
        EXPECT_TRUE(entry.startsWith("[Desktop Entry]\nType=Application\n"));
    }
}

TEST_F(LoginItemManagerTest, AFailureIsLoggedOnceAndReported)
{
    QFile blocker(m_home.configHome() + QStringLiteral("/autostart"));
    QDir().mkpath(m_home.configHome());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    EXPECT_FALSE(m_manager.set(true));
    ASSERT_EQ(s_messages.size(), 1);
    EXPECT_TRUE(s_messages.first().startsWith(QStringLiteral("[quenza] 开机自启设置失败: ")))
        << s_messages.first().toStdString();
    EXPECT_GT(s_messages.first().size(), QStringLiteral("[quenza] 开机自启设置失败: ").size());
    EXPECT_FALSE(m_manager.isEnabled());
}

} // namespace
