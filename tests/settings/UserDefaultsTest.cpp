#include "settings/UserDefaults.h"
#include "system/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using quenza::UserDefaults;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class UserDefaultsTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.path() + QStringLiteral("/quenza/preferences.json"); }
    QTemporaryDir m_dir;
};

TEST_F(UserDefaultsTest, EveryKindSurvivesAReloadUnchanged)
{
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(1734523424123, Qt::UTC);
    const QList<std::pair<QString, UserDefaults::Value>> cases{
        {QStringLiteral("flag"), false},
        {QStringLiteral("number"), 0.1},
        {QStringLiteral("negative"), -1e300},
        {QStringLiteral("infinite"), std::numeric_limits<double>::infinity()},
        {QStringLiteral("largest"), std::numeric_limits<qint64>::max()},
        {QStringLiteral("smallest"), std::numeric_limits<qint64>::min()},
        {QStringLiteral("text"), QStringLiteral("  日本語 \"quoted\"\n")},
        {QStringLiteral("empty text"), QString()},
        {QStringLiteral("list"), QStringList{QStringLiteral("ja"), QString()}},
        {QStringLiteral("date"), date},
    };
    {
        UserDefaults defaults(path());
        for (const auto& [key, value] : cases)
            defaults.set(key, value);
    }
    UserDefaults reloaded(path());
    for (const auto& [key, value] : cases)
        EXPECT_EQ(reloaded.value(key), value) << key.toStdString();

    reloaded.set(QStringLiteral("nan"), std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(std::isnan(UserDefaults(path()).doubleValue(QStringLiteral("nan"))));
}

TEST_F(UserDefaultsTest, KindsStayApart)
{
    UserDefaults defaults(path());
    defaults.set(QStringLiteral("flag"), true);
    defaults.set(QStringLiteral("word"), QStringLiteral("true"));
    defaults.set(QStringLiteral("one"), qint64(1));
    defaults.set(QStringLiteral("when"), QDateTime::currentDateTimeUtc());

    EXPECT_EQ(defaults.storedBool(QStringLiteral("flag")), true);
    EXPECT_EQ(defaults.storedBool(QStringLiteral("word")), std::nullopt);
    EXPECT_EQ(defaults.storedBool(QStringLiteral("one")), std::nullopt);
    EXPECT_EQ(defaults.text(QStringLiteral("flag")), std::nullopt);
    EXPECT_EQ(defaults.text(QStringLiteral("word")), QStringLiteral("true"));
    EXPECT_EQ(defaults.date(QStringLiteral("word")), std::nullopt);
    EXPECT_EQ(defaults.textList(QStringLiteral("word")), std::nullopt);
    EXPECT_FALSE(defaults.contains(QStringLiteral("missing")));
}

TEST_F(UserDefaultsTest, ConversionsBetweenKinds)
{
    struct Case {
        UserDefaults::Value stored;
        bool asBool;
        double asDouble;
        qint64 asInteger;
    };
    const qint64 max = std::numeric_limits<qint64>::max();
    const QList<Case> cases{
        {true, true, 1, 1},
        {0.0, false, 0, 0},
        {3.7, true, 3.7, 3},
        {-3.7, true, -3.7, -3},
        {1e30, true, 1e30, max},
        {qint64(-2), true, -2, -2},
        {QStringLiteral("YES"), true, 0, 0},
        {QStringLiteral(" true "), true, 0, 0},
        {QStringLiteral("No"), false, 0, 0},
        {QStringLiteral("FALSE"), false, 0, 0},
        {QStringLiteral("1"), true, 1, 1},
        {QStringLiteral("0"), false, 0, 0},
        {QStringLiteral("7 days"), true, 0, 7},
        {QStringLiteral(" 2.5 "), true, 2.5, 2},
        {QStringLiteral("abc"), false, 0, 0},
        {QStringLiteral("99999999999999999999"), true, 1e20, max},
        {QStringList{QStringLiteral("1")}, false, 0, 0},
        {QDateTime::currentDateTimeUtc(), false, 0, 0},
    };
    UserDefaults defaults(path());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        defaults.set(QStringLiteral("key"), c.stored);
        EXPECT_EQ(defaults.boolValue(QStringLiteral("key")), c.asBool) << "case " << i;
        EXPECT_DOUBLE_EQ(defaults.doubleValue(QStringLiteral("key")), c.asDouble) << "case " << i;
        EXPECT_EQ(defaults.integerValue(QStringLiteral("key")), c.asInteger) << "case " << i;
    }
    EXPECT_FALSE(defaults.boolValue(QStringLiteral("missing")));
    EXPECT_EQ(defaults.doubleValue(QStringLiteral("missing")), 0);
    EXPECT_EQ(defaults.integerValue(QStringLiteral("missing")), 0);
}

TEST_F(UserDefaultsTest, EveryAssignmentReachesTheFileAndRemoveDeletes)
{
    UserDefaults defaults(path());
    defaults.remove(QStringLiteral("never stored"));
    EXPECT_FALSE(QFile::exists(path())) << "nothing is written before the first assignment";
    defaults.set(QStringLiteral("a"), QStringLiteral("1"));
    defaults.set(QStringLiteral("b"), true);
    EXPECT_EQ(UserDefaults(path()).text(QStringLiteral("a")), QStringLiteral("1"));
    defaults.remove(QStringLiteral("a"));
    UserDefaults reloaded(path());
    EXPECT_FALSE(reloaded.contains(QStringLiteral("a")));
    EXPECT_TRUE(reloaded.contains(QStringLiteral("b")));
    EXPECT_EQ(QDir(QFileInfo(path()).path()).entryList(QDir::Files),
              QStringList{QStringLiteral("preferences.json")})
        << "no temporary file is left behind";
}

TEST_F(UserDefaultsTest, AnUnparsableFileIsKeptAsideByteForByteAndTheStoreStartsEmpty)
{
    const QList<QByteArray> brokenFiles{
        QByteArray("{\"a\": {\"text\": \"x\"},"),
        QByteArray("[1, 2, 3]"),
        QByteArray(""),
        QByteArray("\xff\xfe\x00garbage", 10),
    };
    for (const QByteArray& broken : brokenFiles) {
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/preferences.json");
        writeAll(file, broken);

        UserDefaults defaults(file);
        ASSERT_TRUE(defaults.setAsidePath().has_value());
        EXPECT_FALSE(defaults.contains(QStringLiteral("a")));
        EXPECT_EQ(readAll(*defaults.setAsidePath()), broken);
        EXPECT_TRUE(QFileInfo(*defaults.setAsidePath())
                        .fileName()
                        .startsWith(QStringLiteral("preferences.json.broken-")));

        defaults.set(QStringLiteral("a"), true);
        EXPECT_EQ(readAll(*defaults.setAsidePath()), broken) << "the kept file is never written again";
        EXPECT_EQ(UserDefaults(file).storedBool(QStringLiteral("a")), true);
    }
}

TEST_F(UserDefaultsTest, TwoBrokenFilesInTheSameSecondAreBothKept)
{
    const QDateTime now = QDateTime::currentDateTime();
    QDir().mkpath(QFileInfo(path()).path());
    writeAll(path(), "first");
    const auto first = quenza::SafeFile::moveAside(path(), now);
    writeAll(path(), "second");
    const auto second = quenza::SafeFile::moveAside(path(), now);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(readAll(*first), "first");
    EXPECT_EQ(readAll(*second), "second");
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(UserDefaultsTest, EntriesOfUnknownKindsAreReadAsMissingAndKeptOnWrite)
{
    QDir().mkpath(QFileInfo(path()).path());
    writeAll(path(), R"({"future": {"colour": "#fff"}, "odd": 5, "known": {"integer": "12"}})");
    UserDefaults defaults(path());
    EXPECT_FALSE(defaults.setAsidePath().has_value());
    EXPECT_FALSE(defaults.contains(QStringLiteral("future")));
    EXPECT_FALSE(defaults.contains(QStringLiteral("odd")));
    EXPECT_EQ(defaults.integerValue(QStringLiteral("known")), 12);

    defaults.set(QStringLiteral("new"), 1.5);
    const QJsonObject saved = QJsonDocument::fromJson(readAll(path())).object();
    EXPECT_EQ(saved.value(QStringLiteral("future")).toObject().value(QStringLiteral("colour")).toString(),
              QStringLiteral("#fff"));
    EXPECT_EQ(saved.value(QStringLiteral("odd")).toInt(), 5);
}

} // namespace
