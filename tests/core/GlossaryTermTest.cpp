#include "core/GlossaryTerm.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using quenza::GlossaryTerm;

QJsonValue parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

TEST(GlossaryTermTest, EncodesExactlyThreeKeysWithUpperCaseId)
{
    const GlossaryTerm term{QUuid(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}")),
                            QStringLiteral("苹果"), QStringLiteral("りんご")};
    const QJsonObject json = term.toJson();
    EXPECT_EQ(json.keys(), (QStringList{QStringLiteral("id"), QStringLiteral("ja"), QStringLiteral("zh")}));
    EXPECT_EQ(json[QStringLiteral("id")].toString(), QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    EXPECT_EQ(json[QStringLiteral("zh")].toString(), QStringLiteral("苹果"));
    EXPECT_EQ(json[QStringLiteral("ja")].toString(), QStringLiteral("りんご"));
    EXPECT_EQ(GlossaryTerm::fromJson(json), term);
}

TEST(GlossaryTermTest, Decoding)
{
    const GlossaryTerm expected{QUuid(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}")),
                                QStringLiteral("a"), QStringLiteral("b")};
    const struct {
        const char* json;
        bool decodes;
    } cases[] = {
        {R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","zh":"a","ja":"b"})", true},
        {R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","zh":"a","ja":"b","note":1})", true},
        {R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","zh":"a"})", false},
        {R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","ja":"b"})", false},
        {R"({"zh":"a","ja":"b"})", false},
        {R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","zh":"a","ja":2})", false},
        {R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","zh":null,"ja":"b"})", false},
        {R"({"id":"{0F8FAD5B-D9CB-469F-A165-70867728950E}","zh":"a","ja":"b"})", false},
        {R"({"id":"not-a-uuid","zh":"a","ja":"b"})", false},
        {R"({"id":"","zh":"a","ja":"b"})", false},
        {R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950G","zh":"a","ja":"b"})", false},
    };
    for (const auto& c : cases) {
        const auto decoded = GlossaryTerm::fromJson(parse(c.json));
        EXPECT_EQ(decoded.has_value(), c.decodes) << c.json;
        if (decoded && c.decodes) {
            EXPECT_EQ(*decoded, expected) << c.json;
        }
    }
    EXPECT_FALSE(GlossaryTerm::fromJson(QJsonValue(QStringLiteral("x"))).has_value());

    // The nil id is a valid id; a file holding one must not fail to load.
    const auto nil =
        GlossaryTerm::fromJson(parse(R"({"id":"00000000-0000-0000-0000-000000000000","zh":"a","ja":"b"})"));
    ASSERT_TRUE(nil.has_value());
    EXPECT_TRUE(nil->id.isNull());
    EXPECT_EQ(GlossaryTerm::fromJson(nil->toJson()), nil);
}

TEST(GlossaryTermTest, EqualityAndFreshIds)
{
    const GlossaryTerm a = GlossaryTerm::make(QStringLiteral("a"), QStringLiteral("b"));
    const GlossaryTerm b = GlossaryTerm::make(QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_FALSE(a.id.isNull());
    EXPECT_NE(a.id, b.id);
    EXPECT_NE(a, b);
    GlossaryTerm sameId = b;
    sameId.ja = QStringLiteral("c");
    EXPECT_NE(sameId, b);
}

} // namespace
