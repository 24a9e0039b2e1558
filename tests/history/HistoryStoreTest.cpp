#include "history/HistoryStore.h"
#include "history/HistoryDatabase.h"
#include "support/FileBytes.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace quenza;
using ::testing::ElementsAre;
using L = Language;

using quenza::test::readAll;
using quenza::test::writeAll;

namespace {

QString uuidText()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

class HistoryStoreTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("history.sqlite")); }

    HistoryStore& store()
    {
        if (!m_store)
            m_store = std::make_unique<HistoryStore>([this] { return m_enabled; }, path());
        return *m_store;
    }

    // Rows with the given sources and translations, oldest first, one second apart.
    void insertRows(const QList<std::pair<QString, QString>>& pairs, double firstTs = 1000.0)
    {
        store();
        QList<HistoryDatabase::Row> rows;
        for (const auto& [source, translation] : pairs)
            rows.append({uuidText(), firstTs++, source, translation, QStringLiteral("english"),
                         QStringLiteral("chinese")});
        HistoryDatabase(path()).insert(rows);
        store().reload();
    }

    QStringList storedSources() const
    {
        QStringList sources;
        for (const HistoryDatabase::Row& row : HistoryDatabase(path()).rows())
            sources.append(row.source);
        return sources;
    }

    QStringList listedSources()
    {
        QStringList sources;
        for (const HistoryEntry& entry : store().entries())
            sources.append(entry.sourceText);
        return sources;
    }

    QTemporaryDir m_dir;
    bool m_enabled = true;
    std::unique_ptr<HistoryStore> m_store;
};

} // namespace

TEST_F(HistoryStoreTest, OpeningCreatesTheSchemaInWalMode)
{
    ASSERT_TRUE(store().hasDatabase());
    EXPECT_TRUE(store().entries().isEmpty());
    EXPECT_EQ(store().totalCount(), 0);
    HistoryDatabase db(path());
    EXPECT_THAT(db.query(QStringLiteral("PRAGMA journal_mode;")), ElementsAre(QStringLiteral("wal")));
    EXPECT_THAT(db.query(QStringLiteral("SELECT name FROM sqlite_master ORDER BY name;")),
                ElementsAre(QStringLiteral("history"), QStringLiteral("idx_history_lookup"),
                            QStringLiteral("idx_history_ts"), QStringLiteral("sqlite_autoindex_history_1")));
}

TEST_F(HistoryStoreTest, RecordStoresTrimmedTextWithAFreshUpperCaseIdAndTheTime)
{
    const double before =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    store().record(QStringLiteral("  Hello world \n"), QStringLiteral("\u3000你好 世界\t"), L::english,
                   L::chinese);

    const QList<HistoryDatabase::Row> rows = HistoryDatabase(path()).rows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_THAT(rows[0].id.toStdString(),
                ::testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    EXPECT_NEAR(rows[0].ts, before, 5.0);
    EXPECT_EQ(rows[0].source, QStringLiteral("Hello world"));
    EXPECT_EQ(rows[0].translation, QStringLiteral("你好 世界"));
    EXPECT_EQ(rows[0].from, QStringLiteral("english"));
    EXPECT_EQ(rows[0].to, QStringLiteral("chinese"));

    ASSERT_EQ(store().entries().size(), 1);
    const HistoryEntry& entry = store().entries().first();
    EXPECT_EQ(entry.id.toString(QUuid::WithoutBraces).toUpper(), rows[0].id);
    EXPECT_EQ(entry.date.toMSecsSinceEpoch(), qRound64(rows[0].ts * 1000));
    EXPECT_EQ(store().totalCount(), 1);
    EXPECT_EQ(store().latestTranslation(QStringLiteral("Hello world "), L::chinese),
              QStringLiteral("你好 世界"));
}

TEST_F(HistoryStoreTest, RecordSkipsWhatItShouldNotStore)
{
    const struct {
        const char* name;
        QList<std::pair<QString, QString>> calls; // source, translation, all english → chinese
        QStringList stored;                       // newest first
    } cases[] = {
        {"blank translation", {{QStringLiteral("a"), QStringLiteral(" \n\t")}}, {}},
        {"blank source", {{QStringLiteral("\u3000 "), QStringLiteral("x")}}, {}},
        {"same translation twice",
         {{QStringLiteral("a"), QStringLiteral("x")}, {QStringLiteral("a "), QStringLiteral("x")}},
         {QStringLiteral("a")}},
        {"canonically equal translation",
         {{QStringLiteral("a"), QStringLiteral("caf\u00e9")},
          {QStringLiteral("a"), QStringLiteral("cafe\u0301")}},
         {QStringLiteral("a")}},
        {"other translation in between",
         {{QStringLiteral("a"), QStringLiteral("x")},
          {QStringLiteral("a"), QStringLiteral("y")},
          {QStringLiteral("a"), QStringLiteral("x")}},
         {QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a")}},
        {"source compared case-sensitively",
         {{QStringLiteral("a"), QStringLiteral("x")}, {QStringLiteral("A"), QStringLiteral("x")}},
         {QStringLiteral("A"), QStringLiteral("a")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store().clear();
        for (const auto& [source, translation] : c.calls)
            store().record(source, translation, L::english, L::chinese);
        EXPECT_EQ(storedSources(), c.stored);
        EXPECT_EQ(store().totalCount(), c.stored.size());
    }
}

TEST_F(HistoryStoreTest, SameTranslationIntoAnotherLanguageIsANewRow)
{
    store().record(QStringLiteral("a"), QStringLiteral("x"), L::english, L::chinese);
    store().record(QStringLiteral("a"), QStringLiteral("x"), L::english, L::japanese);
    EXPECT_EQ(store().totalCount(), 2);
    EXPECT_EQ(store().latestTranslation(QStringLiteral("a"), L::japanese), QStringLiteral("x"));
    EXPECT_EQ(store().latestTranslation(QStringLiteral("a"), L::korean), std::nullopt);
}

TEST_F(HistoryStoreTest, SavingOffStoresNothingButLookupsGoOn)
{
    store().record(QStringLiteral("早上好"), QStringLiteral("Good morning"), L::chinese, L::english);
    m_enabled = false;
    QSignalSpy entriesChanged(&store(), &HistoryStore::entriesChanged);
    store().record(QStringLiteral("晚上好"), QStringLiteral("Good evening"), L::chinese, L::english);
    EXPECT_EQ(storedSources(), QStringList{QStringLiteral("早上好")});
    EXPECT_EQ(entriesChanged.count(), 0);
    EXPECT_EQ(store().latestTranslation(QStringLiteral("早上好"), L::english),
              QStringLiteral("Good morning"));
}

TEST_F(HistoryStoreTest, LookupAnswersTheNewestTranslationOfTheExactText)
{
    insertRows({{QStringLiteral("cat"), QStringLiteral("猫1")},
                {QStringLiteral("cat"), QStringLiteral("猫2")},
                {QStringLiteral("Cat"), QStringLiteral("猫3")}});
    const struct {
        QString source;
        L target;
        std::optional<QString> expected;
    } cases[] = {
        {QStringLiteral("cat"), L::chinese, QStringLiteral("猫2")},
        {QStringLiteral("\ncat\u3000"), L::chinese, QStringLiteral("猫2")},
        {QStringLiteral("Cat"), L::chinese, QStringLiteral("猫3")},
        {QStringLiteral("CAT"), L::chinese, std::nullopt},
        {QStringLiteral("ca"), L::chinese, std::nullopt},
        {QStringLiteral("cat"), L::japanese, std::nullopt},
        {QStringLiteral("cat' OR '1'='1"), L::chinese, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(store().latestTranslation(c.source, c.target), c.expected) << qPrintable(c.source);
}

TEST_F(HistoryStoreTest, ListShowsTheNewestRowsUpToTheLimit)
{
    QList<std::pair<QString, QString>> pairs;
    for (int i = 0; i < 2500; ++i)
        pairs.append({QStringLiteral("s%1").arg(i), QStringLiteral("t%1").arg(i)});
    insertRows(pairs);
    EXPECT_EQ(store().totalCount(), 2500);
    ASSERT_EQ(store().entries().size(), HistoryStore::displayLimit);
    EXPECT_EQ(store().entries().first().sourceText, QStringLiteral("s2499"));
    EXPECT_EQ(store().entries().last().sourceText, QStringLiteral("s500"));
    EXPECT_EQ(store().entries().first().date, QDateTime::fromSecsSinceEpoch(1000 + 2499, Qt::UTC));
}

TEST_F(HistoryStoreTest, SearchMatchesEitherTextWithLikeWildcards)
{
    insertRows({{QStringLiteral("打折50%"), QStringLiteral("50% off")},
                {QStringLiteral("price 150"), QStringLiteral("价格150")},
                {QStringLiteral("a_b"), QStringLiteral("ab")},
                {QStringLiteral("axb"), QStringLiteral("x")},
                {QStringLiteral("hello"), QStringLiteral("你好")},
                {QStringLiteral("Ünïcode"), QStringLiteral("u")}});
    const struct {
        QString search;
        QStringList sources; // newest first
    } cases[] = {
        {QString(),
         {QStringLiteral("Ünïcode"), QStringLiteral("hello"), QStringLiteral("axb"), QStringLiteral("a_b"),
          QStringLiteral("price 150"), QStringLiteral("打折50%")}},
        {QStringLiteral("50%"), {QStringLiteral("price 150"), QStringLiteral("打折50%")}},
        {QStringLiteral("a_b"), {QStringLiteral("axb"), QStringLiteral("a_b")}},
        {QStringLiteral("HELLO"), {QStringLiteral("hello")}},
        {QStringLiteral("你好"), {QStringLiteral("hello")}},
        {QStringLiteral("ünïcode"), {}}, // LIKE ignores case of ASCII letters only
        {QStringLiteral("' OR 1=1 --"), {}},
        {QStringLiteral("nothing"), {}},
    };
    for (const auto& c : cases) {
        store().setSearch(c.search);
        store().reload();
        EXPECT_EQ(listedSources(), c.sources) << qPrintable(c.search);
        EXPECT_EQ(store().totalCount(), 6) << qPrintable(c.search);
    }
}

TEST_F(HistoryStoreTest, SearchTakesEffectAtReload)
{
    insertRows({{QStringLiteral("one"), QStringLiteral("1")}, {QStringLiteral("two"), QStringLiteral("2")}});
    QSignalSpy searchChanged(&store(), &HistoryStore::searchChanged);
    store().setSearch(QStringLiteral("one"));
    store().setSearch(QStringLiteral("one"));
    EXPECT_EQ(searchChanged.count(), 1);
    EXPECT_EQ(listedSources().size(), 2);
    store().reload();
    EXPECT_EQ(listedSources(), QStringList{QStringLiteral("one")});
}

TEST_F(HistoryStoreTest, DeleteRemovesOnlyThatRow)
{
    insertRows({{QStringLiteral("one"), QStringLiteral("1")},
                {QStringLiteral("two"), QStringLiteral("2")},
                {QStringLiteral("three"), QStringLiteral("3")}});
    QSignalSpy entriesChanged(&store(), &HistoryStore::entriesChanged);
    QSignalSpy countChanged(&store(), &HistoryStore::totalCountChanged);
    store().deleteEntry(store().entries().at(1));
    EXPECT_EQ(storedSources(), (QStringList{QStringLiteral("three"), QStringLiteral("one")}));
    EXPECT_EQ(listedSources(), (QStringList{QStringLiteral("three"), QStringLiteral("one")}));
    EXPECT_EQ(store().totalCount(), 2);
    EXPECT_EQ(entriesChanged.count(), 1);
    EXPECT_EQ(countChanged.count(), 1);
}

TEST_F(HistoryStoreTest, RowWithABrokenIdIsListedButCannotBeDeleted)
{
    store();
    HistoryDatabase(path()).insert(
        {{QStringLiteral("not-a-uuid"), 5.0, QStringLiteral("odd"), QStringLiteral("x"),
          QStringLiteral("english"), QStringLiteral("chinese")},
         {QStringLiteral("{00000000-0000-0000-0000-000000000001}"), 4.0, QStringLiteral("braced"),
          QStringLiteral("x"), QStringLiteral("english"), QStringLiteral("chinese")},
         {QStringLiteral("00000000-0000-0000-0000-000000000000"), 3.0, QStringLiteral("nil"),
          QStringLiteral("x"), QStringLiteral("english"), QStringLiteral("chinese")}});
    store().reload();
    ASSERT_EQ(store().entries().size(), 3);
    const QUuid firstId = store().entries().at(0).id;
    EXPECT_FALSE(firstId.isNull());
    EXPECT_FALSE(store().entries().at(1).id.isNull());
    EXPECT_TRUE(store().entries().at(2).id.isNull()); // the nil id is a valid id
    store().reload();
    EXPECT_NE(store().entries().at(0).id, firstId); // fresh at every read

    store().deleteEntry(store().entries().at(0));
    store().deleteEntry(store().entries().at(1));
    EXPECT_EQ(store().totalCount(), 3);
    store().deleteEntry(store().entries().at(2));
    EXPECT_EQ(storedSources(), (QStringList{QStringLiteral("odd"), QStringLiteral("braced")}));
}

TEST_F(HistoryStoreTest, OutlandishTimestampsDoNotBreakTheList)
{
    store();
    HistoryDatabase(path()).insert({{uuidText(), 1e300, QStringLiteral("far"), QStringLiteral("x"),
                                     QStringLiteral("english"), QStringLiteral("chinese")},
                                    {uuidText(), -1e300, QStringLiteral("past"), QStringLiteral("x"),
                                     QStringLiteral("english"), QStringLiteral("chinese")}});
    store().reload();
    EXPECT_EQ(listedSources(), (QStringList{QStringLiteral("far"), QStringLiteral("past")}));
    EXPECT_FALSE(store().entries().first().date.isValid());
}

TEST_F(HistoryStoreTest, ClearEmptiesTheStore)
{
    insertRows({{QStringLiteral("one"), QStringLiteral("1")}, {QStringLiteral("two"), QStringLiteral("2")}});
    store().setSearch(QStringLiteral("one"));
    store().clear();
    store().reload();
    EXPECT_TRUE(store().entries().isEmpty());
    EXPECT_EQ(store().totalCount(), 0);
    EXPECT_TRUE(storedSources().isEmpty());
}

TEST_F(HistoryStoreTest, RowsSurviveReopening)
{
    store().record(QStringLiteral("keep"), QStringLiteral("me"), L::english, L::chinese);
    m_store.reset();
    EXPECT_EQ(listedSources(), QStringList{QStringLiteral("keep")});
    EXPECT_EQ(store().latestTranslation(QStringLiteral("keep"), L::chinese), QStringLiteral("me"));
}

TEST_F(HistoryStoreTest, TextsWithUnusualCharactersRoundTrip)
{
    const QString source = QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b 😀 \u202e");
    store().record(source, QStringLiteral("译"), L::english, L::chinese);
    ASSERT_EQ(store().entries().size(), 1);
    EXPECT_EQ(store().entries().first().sourceText, source);
    EXPECT_EQ(store().latestTranslation(source, L::chinese), QStringLiteral("译"));
}

TEST_F(HistoryStoreTest, SchemaFailuresAreLoggedAndTheStoreGoesOn)
{
    {
        HistoryDatabase db(path());
        db.query(QStringLiteral("CREATE TABLE idx_history_ts(x);"));
    }
    LogCapture log;
    store().record(QStringLiteral("still"), QStringLiteral("works"), L::english, L::chinese);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_EQ(log.lines()[0].category, QByteArray("translate"));
    EXPECT_EQ(log.lines()[0].level, QtCriticalMsg);
    EXPECT_EQ(log.lines()[0].text,
              QStringLiteral("history SQL: there is already a table named idx_history_ts"));
    EXPECT_EQ(listedSources(), QStringList{QStringLiteral("still")});
}

namespace {

// A real history file cut short, as a crash of the disk or a copy that stopped would leave it.
QByteArray truncatedHistory(const QString& scratch)
{
    {
        HistoryStore store([] { return true; }, scratch);
        for (int i = 0; i < 300; ++i)
            store.record(QStringLiteral("source %1 ").arg(i).repeated(10), QStringLiteral("译文"), L::english,
                         L::chinese);
    }
    return readAll(scratch).left(readAll(scratch).size() / 2);
}

unsigned modeBits(const QString& path)
{
    return static_cast<unsigned>(QFileInfo(path).permissions() &
                                 (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                  QFileDevice::WriteOther));
}

} // namespace

TEST_F(HistoryStoreTest, ADamagedFileIsSetAsideWithItsJournalAndRecordingStartsAgain)
{
    const QList<std::pair<const char*, QByteArray>> damages{
        {"not a database", QByteArray(8192, 'Q')},
        {"truncated", truncatedHistory(m_dir.filePath(QStringLiteral("scratch.sqlite")))},
    };
    for (const auto& [what, damaged] : damages) {
        SCOPED_TRACE(what);
        m_store.reset();
        for (const QString& name : QDir(m_dir.path()).entryList({QStringLiteral("history.sqlite*")}, QDir::Files))
            QFile::remove(m_dir.filePath(name));
        writeAll(path(), damaged);
        writeAll(path() + QStringLiteral("-wal"), "old journal");
        writeAll(path() + QStringLiteral("-shm"), "old index");

        LogCapture log;
        store().record(QStringLiteral("again"), QStringLiteral("再次"), L::english, L::chinese);
        EXPECT_TRUE(store().hasDatabase());
        EXPECT_EQ(listedSources(), QStringList{QStringLiteral("again")});
        ASSERT_FALSE(log.texts().isEmpty());
        EXPECT_TRUE(log.texts().last().startsWith(QStringLiteral("history: damaged database moved aside to ") +
                                                  path() + QStringLiteral(".broken-")))
            << qPrintable(log.texts().join(u'\n'));

        const QStringList aside =
            QDir(m_dir.path()).entryList({QStringLiteral("history.sqlite.broken-*")}, QDir::Files, QDir::Name);
        ASSERT_EQ(aside.size(), 3) << qPrintable(aside.join(u' '));
        const QString kept = m_dir.filePath(aside[0]);
        EXPECT_EQ(readAll(kept), damaged);
        EXPECT_EQ(readAll(kept + QStringLiteral("-wal")), "old journal");
        EXPECT_TRUE(QFile::exists(kept + QStringLiteral("-shm"))) << "its index moves too (SQLite rebuilds it)";

        // The next start finds a sound file and has nothing to say.
        m_store.reset();
        log.clear();
        EXPECT_EQ(listedSources(), QStringList{QStringLiteral("again")});
        EXPECT_TRUE(log.texts().isEmpty()) << qPrintable(log.texts().join(u'\n'));
    }
}

TEST_F(HistoryStoreTest, ANewDatabaseIsTheOwnersOnly)
{
    store().record(QStringLiteral("a"), QStringLiteral("b"), L::english, L::chinese);
    ASSERT_TRUE(QFile::exists(path()));
    EXPECT_EQ(modeBits(path()), 0u);
    EXPECT_EQ(modeBits(path() + QStringLiteral("-wal")), 0u);
}

TEST_F(HistoryStoreTest, AFailedWriteIsLogged)
{
    store();
    HistoryDatabase(path()).query(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON history BEGIN SELECT RAISE(ABORT, 'disk says no'); END;"));
    LogCapture log;
    store().record(QStringLiteral("a"), QStringLiteral("b"), L::english, L::chinese);
    EXPECT_THAT(log.lines(), ElementsAre(LogCapture::Line{"translate", QtCriticalMsg,
                                                          QStringLiteral("history: cannot store a translation: disk says no")}));
}

TEST_F(HistoryStoreTest, TwoWritersAtOnceLoseNoRow)
{
    store();
    constexpr int rowsEach = 150;
    const auto writer = [this](const QString& name) {
        HistoryStore mine([] { return true; }, path());
        for (int i = 0; i < rowsEach; ++i)
            mine.record(QStringLiteral("%1 %2").arg(name).arg(i), QStringLiteral("译"), L::english, L::chinese);
    };
    LogCapture log;
    std::thread first(writer, QStringLiteral("first"));
    std::thread second(writer, QStringLiteral("second"));
    first.join();
    second.join();
    EXPECT_EQ(HistoryDatabase(path()).rows().size(), 2 * rowsEach);
    EXPECT_TRUE(log.texts().isEmpty()) << qPrintable(log.texts().join(u'\n'));
}

namespace {

// Points the user's data and temporary folders into a test folder for one test.
class DataFolders {
public:
    DataFolders(const QString& data, const QString& temp, const QString& runtime = QString())
        : m_data(qgetenv("XDG_DATA_HOME")), m_temp(qgetenv("TMPDIR")), m_runtime(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        qputenv("TMPDIR", QFile::encodeName(temp));
        if (!runtime.isEmpty())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    ~DataFolders()
    {
        qputenv("XDG_DATA_HOME", m_data);
        qputenv("TMPDIR", m_temp);
        qputenv("XDG_RUNTIME_DIR", m_runtime);
    }

private:
    QByteArray m_data;
    QByteArray m_temp;
    QByteArray m_runtime;
};

} // namespace

TEST(HistoryStoreLocation, DefaultPathIsUnderTheDataFolderOrElseTheUsersRuntimeFolderNeverTheSharedOne)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    const QString temp = dir.filePath(QStringLiteral("tmp"));
    const QString runtime = dir.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(temp));
    ASSERT_TRUE(QDir().mkpath(runtime));
    ASSERT_TRUE(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner));
    {
        DataFolders folders(data, temp);
        EXPECT_EQ(HistoryStore::defaultDatabasePath(), data + QStringLiteral("/Quenza/history.sqlite"));
        HistoryStore store([] { return true; });
        EXPECT_TRUE(store.hasDatabase());
        EXPECT_TRUE(QFile::exists(data + QStringLiteral("/Quenza/history.sqlite")));
    }
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    DataFolders folders(blocker.fileName() + QStringLiteral("/data"), temp, runtime);
    LogCapture log;
    EXPECT_EQ(HistoryStore::defaultDatabasePath(), runtime + QStringLiteral("/Quenza/history.sqlite"));
    ASSERT_EQ(log.texts().size(), 1);
    EXPECT_TRUE(log.texts().first().startsWith(QStringLiteral("history: data folder ")));
    HistoryStore store([] { return true; });
    EXPECT_TRUE(store.hasDatabase());
    EXPECT_EQ(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{})
        << "nothing in the shared temporary folder";
}

TEST(HistoryStoreLocation, AFolderThatCannotBeMadeGivesAnEmptyStoreAndOneErrorLine)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(data));
    QFile blocker(data + QStringLiteral("/Quenza")); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    DataFolders folders(data, dir.path());

    LogCapture log;
    HistoryStore store([] { return true; });
    EXPECT_FALSE(store.hasDatabase());
    QSignalSpy entriesChanged(&store, &HistoryStore::entriesChanged);
    store.record(QStringLiteral("a"), QStringLiteral("b"), L::english, L::chinese);
    store.deleteEntry(HistoryEntry{});
    store.clear();
    store.reload();
    EXPECT_TRUE(store.entries().isEmpty());
    EXPECT_EQ(store.totalCount(), 0);
    EXPECT_EQ(store.latestTranslation(QStringLiteral("a"), L::chinese), std::nullopt);
    EXPECT_EQ(entriesChanged.count(), 0);
    EXPECT_THAT(log.lines(), ElementsAre(LogCapture::Line{"translate", QtCriticalMsg,
                                                          QStringLiteral("history: 打开 SQLite 失败")}));
}
