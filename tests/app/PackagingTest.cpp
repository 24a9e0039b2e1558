#include "system/linux/XdgAutostartEntry.h"

#include <QFile>

#include <gtest/gtest.h>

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

TEST(PackagingTest, DesktopFileHandlesTheSchemeAndRunsTheMenuActions)
{
    const QByteArray entry = sourceFile(QStringLiteral("packaging/quenza.desktop"));
    EXPECT_TRUE(entry.contains("\nMimeType=x-scheme-handler/quenza;\n"));
    EXPECT_TRUE(entry.contains("\nExec=quenza %u\n"));
    for (const char* action : {"panel", "screenshot", "history", "settings"})
        EXPECT_TRUE(entry.contains(QByteArray("\nExec=quenza --") + action + '\n')) << action;
}

} // namespace
