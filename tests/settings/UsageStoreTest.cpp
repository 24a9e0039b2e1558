#include "settings/UsageStore.h"

#include "settings/UserDefaults.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace quenza;

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();

class UsageStoreTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.path() + QStringLiteral("/preferences.json"); }
    QTemporaryDir m_dir;
};

TEST_F(UsageStoreTest, AFirstLaunchCountsFromNowAndWritesNothingUntilTheFirstRecord)
{
    const QDateTime before = QDateTime::currentDateTime();
    UserDefaults defaults(path());
    UsageStore store(defaults);
    EXPECT_EQ(store.requestCount(), 0);
    EXPECT_EQ(store.promptTokens(), 0);
    EXPECT_EQ(store.completionTokens(), 0);
    EXPECT_GE(store.since(), before);
    EXPECT_LE(store.since(), QDateTime::currentDateTime());
    EXPECT_FALSE(QFile::exists(path()));

    const QDateTime launch = store.since();
    store.record({0, 0});
    UserDefaults written(path());
    EXPECT_EQ(written.integerValue(QStringLiteral("usageRequestCount")), 1)
        << "an empty usage is still a request";
    EXPECT_EQ(written.date(QStringLiteral("usageSince")), launch);
}

TEST_F(UsageStoreTest, RecordsAddUpAndSurviveARestart)
{
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(1700000000000);
    {
        UserDefaults defaults(path());
        defaults.set(QStringLiteral("usageSince"), start);
        UsageStore store(defaults);
        QSignalSpy prompt(&store, &UsageStore::promptTokensChanged);
        store.record({10, 3});
        store.record({5, 7});
        EXPECT_EQ(prompt.count(), 2);
    }
    UserDefaults defaults(path());
    UsageStore reloaded(defaults);
    EXPECT_EQ(reloaded.requestCount(), 2);
    EXPECT_EQ(reloaded.promptTokens(), 15);
    EXPECT_EQ(reloaded.completionTokens(), 10);
    EXPECT_EQ(reloaded.since(), start) << "a stored start is never replaced by a record";
}

TEST_F(UsageStoreTest, ResetStartsANewPeriodThatTheNextLaunchReads)
{
    QDateTime resetAt;
    {
        UserDefaults defaults(path());
        UsageStore store(defaults);
        store.record({100, 200});
        QSignalSpy since(&store, &UsageStore::sinceChanged);
        store.reset();
        EXPECT_EQ(since.count(), 1);
        resetAt = store.since();
    }
    UserDefaults defaults(path());
    UsageStore reloaded(defaults);
    EXPECT_EQ(reloaded.requestCount(), 0);
    EXPECT_EQ(reloaded.promptTokens(), 0);
    EXPECT_EQ(reloaded.completionTokens(), 0);
    EXPECT_EQ(reloaded.since(), resetAt);
}

TEST_F(UsageStoreTest, SumsStopAtTheLimitsOfA64BitInteger)
{
    struct Case {
        qint64 stored;
        TokenUsage usage;
        qint64 expectedRequests;
        qint64 expectedPrompt;
        qint64 expectedCompletion;
    };
    const qint64 min = std::numeric_limits<qint64>::min();
    const QList<Case> cases{
        {kMax - 1, {1, 5}, kMax, kMax, kMax},
        {kMax, {kMax, kMax}, kMax, kMax, kMax},
        {kMax - 10, {3, 0}, kMax - 9, kMax - 7, kMax - 10},
        {0, {min, -1}, 1, min, -1},
    };
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        QTemporaryDir dir;
        UserDefaults defaults(dir.path() + QStringLiteral("/p.json"));
        for (const char* key : {"usageRequestCount", "usagePromptTokens", "usageCompletionTokens"})
            defaults.set(QString::fromLatin1(key), c.stored);
        UsageStore store(defaults);
        store.record(c.usage);
        EXPECT_EQ(store.requestCount(), c.expectedRequests) << "case " << i;
        EXPECT_EQ(store.promptTokens(), c.expectedPrompt) << "case " << i;
        EXPECT_EQ(store.completionTokens(), c.expectedCompletion) << "case " << i;
        EXPECT_EQ(UserDefaults(defaults.filePath()).integerValue(QStringLiteral("usagePromptTokens")),
                  c.expectedPrompt);
    }
}

TEST_F(UsageStoreTest, AStartThatIsNotADateCountsFromLaunch)
{
    UserDefaults defaults(path());
    defaults.set(QStringLiteral("usageSince"), QStringLiteral("2024-01-01"));
    const QDateTime before = QDateTime::currentDateTime();
    UsageStore store(defaults);
    EXPECT_GE(store.since(), before);

    // What is stored there is left alone: a record writes the start only where there is none.
    store.record({1, 1});
    EXPECT_EQ(UserDefaults(path()).text(QStringLiteral("usageSince")), QStringLiteral("2024-01-01"));
}

} // namespace
