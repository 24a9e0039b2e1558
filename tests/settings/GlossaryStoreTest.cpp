#include "settings/GlossaryStore.h"

#include "support/FileBytes.h"
#include "support/LogCapture.h"
#include "support/ScopedPermissionChecks.h"
#include "support/SmallFileSystem.h"
#include "support/TemporaryXdgHome.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quenza;

using quenza::test::readAll;
using quenza::test::writeAll;

namespace {

QStringList setAsideFiles(const QString& path)
{
    return QFileInfo(path).dir().entryList({QFileInfo(path).fileName() + QStringLiteral(".broken-*")},
                                           QDir::Files);
}

class GlossaryStoreTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.path() + QStringLiteral("/glossary.json"); }
    QTemporaryDir m_dir;
};

TEST_F(GlossaryStoreTest, TheDefaultFileLivesInTheApplicationFolderOfTheDataHome)
{
    test::TemporaryXdgHome home;
    GlossaryStore store;
    EXPECT_EQ(store.filePath(), home.dataHome() + QStringLiteral("/" QUENZA_APP_ID "/glossary.json"));
    EXPECT_TRUE(store.terms().isEmpty());
    EXPECT_TRUE(QFileInfo(QFileInfo(store.filePath()).path()).isDir())
        << "the folder is made with the location";
}

TEST_F(GlossaryStoreTest, TheFirstAddCreatesTheFolderAndWritesOneEmptyPair)
{
    const QString nested = m_dir.path() + QStringLiteral("/a/b/glossary.json");
    GlossaryStore store(nested);
    QSignalSpy changed(&store, &GlossaryStore::termsChanged);
    store.add();
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(store.terms().size(), 1);
    const GlossaryTerm& term = store.terms().first();
    const QByteArray expected = "[\n    {\n        \"id\": \"" +
                                term.id.toString(QUuid::WithoutBraces).toUpper().toLatin1() +
                                "\",\n        \"ja\": \"\",\n        \"zh\": \"\"\n    }\n]\n";
    EXPECT_EQ(readAll(nested), expected);
}

TEST_F(GlossaryStoreTest, WhatIsWrittenReadsBackUnchanged)
{
    QList<GlossaryTerm> terms{
        GlossaryTerm::make(QStringLiteral("引号\"里\""), QStringLiteral("改行\nあり")),
        GlossaryTerm::make(QStringLiteral(" 空白 "), QStringLiteral("\\ / \t")),
        GlossaryTerm::make(QString(), QString()),
    };
    GlossaryStore(path()).setTerms(terms);
    EXPECT_TRUE(readAll(path()).contains(R"("引号\"里\"")"));
    EXPECT_TRUE(readAll(path()).contains(R"("改行\nあり")"));
    EXPECT_EQ(GlossaryStore(path()).terms(), terms);
}

TEST_F(GlossaryStoreTest, DecodingIsAllOrNothing)
{
    const QByteArray id = "\"id\": \"0F8FAD5B-D9CB-469F-A165-70867728950E\"";
    struct Case {
        QByteArray file;
        qsizetype expectedTerms;
    };
    const QList<Case> cases{
        {"[]", 0},
        {"[{" + id + ", \"zh\": \"中\", \"ja\": \"日\"}]", 1},
        {"[{\"id\": \"0f8fad5b-d9cb-469f-a165-70867728950e\", \"zh\": \"\", \"ja\": \"\", \"extra\": 1}]", 1},
        {"[{" + id + ", \"zh\": \"中\"}]", 0},
        {"[{" + id + ", \"zh\": \"中\", \"ja\": 5}]", 0},
        {"[{\"id\": \"not-a-uuid\", \"zh\": \"\", \"ja\": \"\"}]", 0},
        {"[{\"id\": \"{0F8FAD5B-D9CB-469F-A165-70867728950E}\", \"zh\": \"\", \"ja\": \"\"}]", 0},
        {"[{" + id + ", \"zh\": \"\", \"ja\": \"\"}, {\"zh\": \"\", \"ja\": \"\"}]", 0},
        {"{\"terms\": []}", 0},
        {"[{" + id + ", \"zh\": \"\", \"ja\": \"\"}", 0},
    };
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const auto decoded = GlossaryStore::decode(cases[i].file);
        EXPECT_EQ(decoded ? decoded->size() : 0, cases[i].expectedTerms) << "case " << i;
        writeAll(path(), cases[i].file);
        EXPECT_EQ(GlossaryStore(path()).terms().size(), cases[i].expectedTerms) << "case " << i;
    }
}

TEST_F(GlossaryStoreTest, OneDeleteRemovesEveryPairWithThatId)
{
    writeAll(path(), R"([
        {"id": "0F8FAD5B-D9CB-469F-A165-70867728950E", "zh": "一", "ja": "いち"},
        {"id": "7C9E6679-7425-40DE-944B-E07FC1F90AE7", "zh": "二", "ja": "に"},
        {"id": "0f8fad5b-d9cb-469f-a165-70867728950e", "zh": "三", "ja": "さん"}
    ])");
    GlossaryStore store(path());
    ASSERT_EQ(store.terms().size(), 3);
    store.removeGlossaryTerm(store.terms().first().id);
    ASSERT_EQ(store.terms().size(), 1);
    EXPECT_EQ(store.terms().first().zh, QStringLiteral("二"));
    EXPECT_EQ(GlossaryStore(path()).terms(), store.terms());
}

TEST_F(GlossaryStoreTest, AnUndecodableFileIsKeptAsideByteForByteBeforeTheFirstSave)
{
    const QByteArray handEdited =
        "[{\"id\": \"0F8FAD5B-D9CB-469F-A165-70867728950E\", \"zh\": \"中\", \"ja\": \"日\",}]";
    writeAll(path(), handEdited);
    GlossaryStore store(path());
    EXPECT_TRUE(store.terms().isEmpty());
    EXPECT_EQ(readAll(path()), handEdited) << "loading alone changes nothing on disk";
    EXPECT_TRUE(setAsideFiles(path()).isEmpty());

    store.add();
    store.add();
    const QStringList aside = setAsideFiles(path());
    ASSERT_EQ(aside.size(), 1) << "only the first save moves the file";
    EXPECT_EQ(readAll(QFileInfo(path()).dir().filePath(aside.first())), handEdited);
    EXPECT_EQ(GlossaryStore(path()).terms().size(), 2);
}

TEST_F(GlossaryStoreTest, AValidFileIsNeverSetAside)
{
    writeAll(path(), "[]");
    GlossaryStore store(path());
    store.add();
    EXPECT_TRUE(setAsideFiles(path()).isEmpty());
}

TEST_F(GlossaryStoreTest, AFailedWriteKeepsTheEditsForTheNextSave)
{
    const QString blocked = m_dir.path() + QStringLiteral("/blocked");
    writeAll(blocked, "a file where the folder should be");
    GlossaryStore store(blocked + QStringLiteral("/glossary.json"));
    store.add();
    EXPECT_EQ(store.terms().size(), 1);
    QFile::remove(blocked);
    store.add();
    EXPECT_EQ(GlossaryStore(blocked + QStringLiteral("/glossary.json")).terms().size(), 2);
}

} // namespace

TEST_F(GlossaryStoreTest, AFileThatCannotBeOpenedIsKeptAsideAtTheFirstChange)
{
    const QByteArray stored = R"([{"id": "8D3F5A52-4C1B-4E2A-9F33-2E8B0C0D7A11", "ja": "猫", "zh": "猫"}])";
    writeAll(path(), stored);
    ASSERT_TRUE(QFile::setPermissions(path(), {}));
    {
        const test::ScopedPermissionChecks checks;
        QFile probe(path());
        if (probe.open(QIODevice::ReadOnly))
            GTEST_SKIP() << "this process reads a file of mode 000 and cannot show the case";
        LogCapture log;
        GlossaryStore store(path());
        EXPECT_TRUE(store.terms().isEmpty());
        EXPECT_TRUE(setAsideFiles(path()).isEmpty()) << "loading alone changes nothing on disk";
        store.add();
        store.add();
        ASSERT_EQ(log.texts().size(), 1);
        EXPECT_TRUE(log.texts().first().startsWith(QStringLiteral("glossary: cannot read ")));
        EXPECT_EQ(setAsideFiles(path()).size(), 1) << "only the first change moves the file";
        EXPECT_EQ(GlossaryStore(path()).terms().size(), 2) << "the new file is readable by its owner";
    }
    const QStringList aside = setAsideFiles(path());
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(readAll(QFileInfo(path()).dir().filePath(aside.first())), stored);
}

TEST_F(GlossaryStoreTest, AFullDiskKeepsTheOldFileAndTheFileIsTheOwnersOnly)
{
    test::SmallFileSystem disk;
    if (!disk.isMounted())
        GTEST_SKIP() << "cannot mount a small tmpfs: " << qPrintable(disk.error());
    const QString file = disk.path() + QStringLiteral("/glossary.json");
    GlossaryStore store(file);
    store.setTerms({GlossaryTerm::make(QStringLiteral("会議"), QStringLiteral("会议"))});
    const QByteArray before = readAll(file);
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(QFileInfo(file).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(disk.fill());

    LogCapture log;
    QList<GlossaryTerm> many = store.terms();
    for (int i = 0; i < 500; ++i)
        many.append(GlossaryTerm::make(QStringLiteral("用語%1").arg(i), QStringLiteral("术语%1").arg(i)));
    store.setTerms(many);
    EXPECT_EQ(readAll(file), before);
    EXPECT_EQ(GlossaryStore(file).terms().size(), 1);
    ASSERT_EQ(log.texts().size(), 1);
    EXPECT_TRUE(log.texts().first().startsWith(QStringLiteral("glossary: cannot write ") + file));
}
