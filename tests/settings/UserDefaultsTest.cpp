#include "settings/UserDefaults.h"
#include "support/FileBytes.h"
#include "support/LogCapture.h"
#include "support/ScopedPermissionChecks.h"
#include "support/SmallFileSystem.h"
#include "system/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include <sys/stat.h>

using quenza::UserDefaults;

using quenza::test::readAll;
using quenza::test::writeAll;

namespace {

unsigned modeBits(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777u : 0u;
}

QStringList filesBeside(const QString& path)
{
    return QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden);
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

TEST_F(UserDefaultsTest, HandEditedTextFlagsReadAsThePlatformReadsThem)
{
    const QList<std::pair<const char*, bool>> cases{
        {"Y", true},    {"y", true},      {"T", true},    {"t", true},      {"YES", true},
        {"yes", true},  {"true", true},   {"True", true}, {"  Yup", true},  {"1", true},
        {"+1", true},   {"-1", true},     {"007", true},  {" 9 lives", true},
        {"N", false},   {"n", false},     {"NO", false},  {"no", false},    {"false", false},
        {"F", false},   {"0", false},     {"-0", false},  {"000", false},   {"0.5", false},
        {"", false},    {"   ", false},   {"abc", false}, {"+", false},     {"x1", false},
    };
    QJsonObject file;
    for (qsizetype i = 0; i < cases.size(); ++i)
        file.insert(QString::number(i), QJsonObject{{QStringLiteral("text"), QString::fromUtf8(cases[i].first)}});
    QDir().mkpath(QFileInfo(path()).path());
    writeAll(path(), QJsonDocument(file).toJson());

    const UserDefaults defaults(path());
    for (qsizetype i = 0; i < cases.size(); ++i)
        EXPECT_EQ(defaults.boolValue(QString::number(i)), cases[i].second) << '"' << cases[i].first << '"';
}

TEST_F(UserDefaultsTest, TheFileIsReadableByItsOwnerOnly)
{
    UserDefaults defaults(path());
    defaults.set(QStringLiteral("a"), true);
    EXPECT_EQ(modeBits(path()), 0600u);
    // A file left readable by an older version is closed at its next write.
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0644), 0);
    defaults.set(QStringLiteral("a"), false);
    EXPECT_EQ(modeBits(path()), 0600u);
}

TEST_F(UserDefaultsTest, AFileThatCannotBeOpenedIsKeptAsideAtTheFirstChange)
{
    const QByteArray stored = R"({"saveHistory": {"bool": false}})";
    QDir().mkpath(QFileInfo(path()).path());
    writeAll(path(), stored);
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0), 0);
    std::optional<QString> aside;
    {
        // Root reads any file; without its override capabilities it is refused like anyone else.
        const quenza::test::ScopedPermissionChecks checks;
        QFile probe(path());
        if (probe.open(QIODevice::ReadOnly))
            GTEST_SKIP() << "this process reads a file of mode 000 and cannot show the case";

        quenza::LogCapture log;
        UserDefaults defaults(path());
        EXPECT_FALSE(defaults.contains(QStringLiteral("saveHistory")));
        EXPECT_FALSE(defaults.setAsidePath().has_value());
        EXPECT_EQ(filesBeside(path()), QStringList{QStringLiteral("preferences.json")})
            << "loading alone changes nothing on disk";
        ASSERT_EQ(log.texts().size(), 1);
        EXPECT_TRUE(log.texts().first().startsWith(QStringLiteral("preferences: cannot read ") + path()))
            << qPrintable(log.texts().first());

        defaults.set(QStringLiteral("saveHistory"), true);
        defaults.set(QStringLiteral("autoSpeak"), true);
        aside = defaults.setAsidePath();
        ASSERT_TRUE(aside.has_value());
        EXPECT_TRUE(QFileInfo(*aside).fileName().startsWith(QStringLiteral("preferences.json.broken-")));
        EXPECT_EQ(filesBeside(path()).size(), 2) << "only the first change moves the file";
        EXPECT_EQ(UserDefaults(path()).storedBool(QStringLiteral("saveHistory")), true)
            << "the new file is readable by its owner";
    }
    EXPECT_EQ(readAll(*aside), stored);
    EXPECT_EQ(modeBits(path()), 0600u);
}

TEST_F(UserDefaultsTest, AFullDiskKeepsTheOldFile)
{
    quenza::test::SmallFileSystem disk;
    if (!disk.isMounted())
        GTEST_SKIP() << "cannot mount a small tmpfs: " << qPrintable(disk.error());
    const QString file = disk.path() + QStringLiteral("/quenza/preferences.json");
    UserDefaults defaults(file);
    defaults.set({{QStringLiteral("appLanguage"), QStringLiteral("ja")},
                  {QStringLiteral("requestTimeoutSec"), 45.0}});
    const QByteArray before = readAll(file);
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(disk.fill());

    // Small changes, which fit in the write buffer: its flush is where the disk says no.
    quenza::LogCapture log;
    defaults.set(QStringLiteral("appLanguage"), QStringLiteral("en"));
    defaults.set(QStringLiteral("liveTranslate"), true);
    EXPECT_EQ(readAll(file), before);
    EXPECT_EQ(UserDefaults(file).text(QStringLiteral("appLanguage")), QStringLiteral("ja"));
    EXPECT_EQ(filesBeside(file), QStringList{QStringLiteral("preferences.json")}) << "no temporary file is left";
    ASSERT_EQ(log.texts().size(), 2);
    EXPECT_TRUE(log.texts().first().startsWith(QStringLiteral("preferences: cannot write ") + file))
        << qPrintable(log.texts().first());

    // Once there is room again the next change saves everything held in memory.
    ASSERT_TRUE(QFile::remove(disk.path() + QStringLiteral("/filler")));
    defaults.set(QStringLiteral("autoSpeak"), true);
    const UserDefaults reread(file);
    EXPECT_EQ(reread.text(QStringLiteral("appLanguage")), QStringLiteral("en"));
    EXPECT_TRUE(reread.boolValue(QStringLiteral("liveTranslate")));
}
