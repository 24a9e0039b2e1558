#include "system/linux/XdgAutostartEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace quenza;

namespace {

QByteArray sourceFile(const QString& path)
{
    QFile file(qEnvironmentVariable("QUENZA_SOURCE_DIR") + u'/' + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PackagingTest, AutostartTemplateIsWhatTheLoginItemWrites)
{
    QByteArray packaged = sourceFile(QStringLiteral("packaging/quenza-autostart.desktop.in"));
    ASSERT_FALSE(packaged.isEmpty());
    packaged.replace("@QUENZA_EXEC@", "/usr/bin/quenza");
    EXPECT_EQ(packaged, XdgAutostartEntry::desktopEntry(QStringLiteral("/usr/bin/quenza")));
}

// Runs a program to its end; its output when it failed.
std::optional<QString> run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0)
        return std::nullopt;
    return program + u' ' + arguments.join(u' ') + u'\n' + QString::fromLocal8Bit(process.readAll());
}

QByteArray fileIn(const QString& root, const QString& path)
{
    QFile file(root + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// This build folder was configured for another prefix (the default /usr/local) than the package's.
TEST(PackagingTest, PackageAndInstallPutAutostartTemplateAndModulesWhereTheProgramIs)
{
    QTemporaryDir work;
    const QString build = QStringLiteral(QUENZA_BUILD_DIR);

    const QString packages = work.path() + QStringLiteral("/packages");
    // Compression and the library scan change nothing in the files and take most of the time.
    const auto packed = run(QStringLiteral(QUENZA_CPACK),
                            {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                             build + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"), packages,
                             QStringLiteral("-D"), QStringLiteral("CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF"),
                             QStringLiteral("-D"), QStringLiteral("CPACK_DEBIAN_COMPRESSION_TYPE=none")});
    ASSERT_FALSE(packed) << qPrintable(*packed);
    const QStringList debs = QDir(packages).entryList({QStringLiteral("quenza_*.deb")}, QDir::Files);
    ASSERT_EQ(debs.size(), 1);
    const QString unpacked = work.path() + QStringLiteral("/unpacked");
    const auto extracted =
        run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), packages + u'/' + debs.first(), unpacked});
    ASSERT_FALSE(extracted) << qPrintable(*extracted);

    const QString prefix = work.path() + QStringLiteral("/prefix");
    const auto installed = run(QStringLiteral(QUENZA_CMAKE),
                               {QStringLiteral("--install"), build, QStringLiteral("--prefix"), prefix});
    ASSERT_FALSE(installed) << qPrintable(*installed);

    struct Case {
        const char* name;
        QString root;
        QString prefix;
    };
    const Case cases[] = {
        {"the package", unpacked, QStringLiteral("/usr")},
        {"an install into a chosen prefix", QString(), prefix},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString program = c.prefix + QStringLiteral("/bin/quenza");
        EXPECT_TRUE(QFileInfo(c.root + program).isExecutable());
        // The program loads them from lib/quenza beside its bin folder.
        for (const char* module : {"tesseract.so", "pocketsphinx.so", "microphone.so", "mecab.so"}) {
            EXPECT_TRUE(
                QFileInfo::exists(c.root + c.prefix + QStringLiteral("/lib/quenza/") + QLatin1String(module)))
                << module;
        }
        EXPECT_EQ(fileIn(c.root, c.prefix + QStringLiteral("/share/quenza/" QUENZA_APP_ID ".desktop"))
                      .toStdString(),
                  XdgAutostartEntry::desktopEntry(program).toStdString());
        EXPECT_EQ(
            fileIn(c.root, c.prefix + QStringLiteral("/share/applications/quenza.desktop")).toStdString(),
            sourceFile(QStringLiteral("packaging/quenza.desktop")).toStdString());
    }
}

TEST(PackagingTest, DesktopFileHandlesTheSchemeAndRunsTheMenuActions)
{
    const QByteArray entry = sourceFile(QStringLiteral("packaging/quenza.desktop"));
    EXPECT_TRUE(entry.contains("\nMimeType=x-scheme-handler/quenza;\n"));
    EXPECT_TRUE(entry.contains("\nExec=quenza %u\n"));
    for (const char* action : {"panel", "screenshot", "history", "settings"})
        EXPECT_TRUE(entry.contains(QByteArray("\nExec=quenza --") + action + '\n')) << action;
}

} // namespace
