// The glossary table's model over a real store: it follows every change of the list with the
// rows that changed, so views keep their editors, and writes edits through the store.
#include "settings/views/GlossaryTermsModel.h"
#include "settings/GlossaryStore.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QHash>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quenza;

namespace {

using M = GlossaryTermsModel;

class GlossaryTermsModelTest : public ::testing::Test {
protected:
    // One pair a letter, the same id for the same letter; a capital is that pair with its
    // Chinese term edited.
    QList<GlossaryTerm> terms(const char* letters)
    {
        QList<GlossaryTerm> list;
        for (const char* c = letters; *c; ++c) {
            const QChar letter = QChar::fromLatin1(*c).toLower();
            if (!m_ids.contains(letter))
                m_ids.insert(letter, QUuid::createUuid());
            const bool edited = QChar::fromLatin1(*c).isUpper();
            list.append({m_ids[letter], QString(letter) + (edited ? QStringLiteral("改") : QString()),
                         QString(letter) + QStringLiteral("日")});
        }
        return list;
    }

    void expectShowsTheStore()
    {
        ASSERT_EQ(model.rowCount(), store.terms().size());
        for (int row = 0; row < model.rowCount(); ++row) {
            EXPECT_EQ(model.index(row, M::zhColumn).data().toString(), store.terms()[row].zh) << row;
            EXPECT_EQ(model.index(row, M::jaColumn).data().toString(), store.terms()[row].ja) << row;
        }
    }

    QTemporaryDir dir;
    GlossaryStore store{dir.path() + QStringLiteral("/glossary.json")};
    M model{store, {QStringLiteral("中文"), QStringLiteral("日本語"), QStringLiteral("删除")}};
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};

private:
    QHash<QChar, QUuid> m_ids;
};

TEST_F(GlossaryTermsModelTest, FollowsEachChangeOfTheListWithTheRowsThatChanged)
{
    // -1: any number of rows, as long as the table ends up as the list.
    const struct {
        const char* name;
        const char* before;
        const char* after;
        int removed;
        int inserted;
        bool edited;
    } cases[] = {
        {"an edit changes no rows", "abc", "aBc", 0, 0, true},
        {"an add appends one row", "ab", "abc", 0, 1, false},
        {"the first pairs", "", "ab", 0, 2, false},
        {"a delete in the middle", "abc", "ac", 1, 0, false},
        {"a delete at the start", "abc", "bc", 1, 0, false},
        {"the last pair deleted", "a", "", 1, 0, false},
        {"a pair put in front, another edited", "ab", "caB", 0, 1, true},
        {"every twin of a pair deleted", "aba", "b", -1, -1, false},
        {"a new list", "ab", "cd", -1, -1, false},
        {"nothing changed", "ab", "ab", 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.setTerms(terms(c.before));
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy edited(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        store.setTerms(terms(c.after));
        expectShowsTheStore();
        const auto rows = [](const QSignalSpy& spy) {
            int count = 0;
            for (const QList<QVariant>& signal : spy)
                count += signal[2].toInt() - signal[1].toInt() + 1;
            return count;
        };
        if (c.removed >= 0) {
            EXPECT_EQ(rows(removed), c.removed);
        }
        if (c.inserted >= 0) {
            EXPECT_EQ(rows(inserted), c.inserted);
        }
        EXPECT_EQ(!edited.isEmpty(), c.edited);
        EXPECT_TRUE(reset.isEmpty());
    }
}

TEST_F(GlossaryTermsModelTest, AnEditOfATermCellIsSavedAndOnlyThere)
{
    store.setTerms(terms("ab"));
    QSignalSpy changes(&store, &GlossaryStore::termsChanged);
    EXPECT_TRUE(model.setData(model.index(1, M::jaColumn), QStringLiteral("ビー")));
    EXPECT_EQ(store.terms()[1].ja, QStringLiteral("ビー"));
    EXPECT_EQ(store.terms()[1].zh, QStringLiteral("b"));
    EXPECT_EQ(changes.size(), 1);
    QFile file(store.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("ビー"));

    // A closing editor hands back the saved text: nothing is written again.
    EXPECT_TRUE(model.setData(model.index(1, M::jaColumn), QStringLiteral("ビー")));
    EXPECT_EQ(changes.size(), 1);
    // The arrow and the trash cell hold no text.
    EXPECT_FALSE(model.setData(model.index(0, M::arrowColumn), QStringLiteral("x")));
    EXPECT_FALSE(model.setData(model.index(0, M::removeColumn), QStringLiteral("x")));
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(GlossaryTermsModelTest, CellsTakeTheKeyboardExceptTheArrow)
{
    store.setTerms(terms("a"));
    EXPECT_TRUE(model.flags(model.index(0, M::zhColumn)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(model.index(0, M::jaColumn)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, M::removeColumn)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(model.index(0, M::removeColumn)) & Qt::ItemIsEnabled);
    EXPECT_EQ(model.flags(model.index(0, M::arrowColumn)), Qt::NoItemFlags);
    EXPECT_EQ(model.index(0, M::zhColumn).data(M::kPlaceholderRole).toString(), QStringLiteral("中文"));
    EXPECT_EQ(model.index(0, M::jaColumn).data(M::kPlaceholderRole).toString(), QStringLiteral("日本語"));
}

TEST_F(GlossaryTermsModelTest, RemovingARowRemovesEveryPairOfItsId)
{
    store.setTerms(terms("aba"));
    model.removeTerm(2);
    expectShowsTheStore();
    ASSERT_EQ(store.terms().size(), 1);
    EXPECT_EQ(store.terms()[0].zh, QStringLiteral("b"));
    model.removeTerm(5);
    EXPECT_EQ(store.terms().size(), 1) << "a row that is not there removes nothing";
}

} // namespace
