#include "history/HistoryDatabase.h"
#include "history/HistoryStore.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

using namespace quenza;

namespace {

const char* const childDatabase = "QUENZA_HISTORY_CRASH_DB";
const char* const childFirstRow = "QUENZA_HISTORY_CRASH_FIRST";

} // namespace

// Runs only in the child process of the test below: records rows until it is killed, and reports
// each row once its `record` has returned.
TEST(HistoryCrashChild, RecordsUntilKilled)
{
    const QString path = qEnvironmentVariable(childDatabase);
    if (path.isEmpty())
        GTEST_SKIP() << "runs only as a child process";
    HistoryStore store([] { return true; }, path);
    ASSERT_TRUE(store.hasDatabase());
    const int first = qEnvironmentVariableIntValue(childFirstRow);
    for (int i = first; i < first + 100000; ++i) {
        store.record(QStringLiteral("row %1").arg(i), QStringLiteral("行 %1").arg(i), Language::english,
                     Language::chinese);
        std::printf("ACK %d\n", i);
        std::fflush(stdout);
    }
}

TEST(HistoryCrash, KilledWriterLosesNoRecordedRowAndLeavesASoundFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    QSet<QString> acknowledged;
    int next = 0;
    for (int round = 0; round < 3; ++round) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(childDatabase), path);
        environment.insert(QString::fromLatin1(childFirstRow), QString::number(next));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=HistoryCrashChild.*"), QStringLiteral("--gtest_brief=1")});
        ASSERT_TRUE(child.waitForStarted(10000));

        // Kill at a different depth each round, while the child is busy writing.
        const int wanted = 40 + round * 37;
        int seen = 0;
        while (seen < wanted && child.waitForReadyRead(30000)) {
            while (child.canReadLine()) {
                const QByteArray line = child.readLine().trimmed();
                if (!line.startsWith("ACK "))
                    continue;
                acknowledged.insert(QStringLiteral("row %1").arg(QString::fromLatin1(line.mid(4))));
                ++seen;
            }
        }
        ASSERT_GE(seen, wanted) << child.readAllStandardError().toStdString();
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        // Rows reported after the kill decision still count: their record had returned.
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            if (line.startsWith("ACK "))
                acknowledged.insert(QStringLiteral("row %1").arg(QString::fromLatin1(line.mid(4).trimmed())));
        }

        HistoryDatabase db(path);
        ASSERT_TRUE(db.isOpen());
        EXPECT_EQ(db.integrityCheck(), QStringLiteral("ok"));
        QSet<QString> stored;
        for (const HistoryDatabase::Row& row : db.rows())
            stored.insert(row.source);
        for (const QString& source : acknowledged)
            EXPECT_TRUE(stored.contains(source)) << qPrintable(source) << " lost in round " << round;
        next = static_cast<int>(stored.size()) + 1000 * (round + 1);
    }

    HistoryStore reopened([] { return true; }, path);
    EXPECT_GE(reopened.totalCount(), acknowledged.size());
}
