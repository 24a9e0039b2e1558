#include "core/EventStreamDecoder.h"
#include "core/TranslationEngine.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using quenza::EventStreamDecoder;
using quenza::TokenUsage;
using quenza::TranslationEngine;

namespace {

struct Decoded {
    QStringList pieces;
    QList<TokenUsage> usages;
    bool yielded = false;

    friend bool operator==(const Decoded&, const Decoded&) = default;
};

void drain(EventStreamDecoder& decoder, Decoded& decoded)
{
    while (const auto event = decoder.next()) {
        if (event->piece)
            decoded.pieces.append(*event->piece);
        if (event->usage)
            decoded.usages.append(*event->usage);
    }
    decoded.yielded = decoder.hasYielded();
}

// Feeds `body` in pieces cut at the given offsets, then ends the input.
Decoded decode(const QByteArray& body, const QList<qsizetype>& cuts = {})
{
    EventStreamDecoder decoder;
    Decoded decoded;
    qsizetype from = 0;
    for (qsizetype cut : cuts) {
        decoder.append(QByteArrayView(body).sliced(from, cut - from));
        drain(decoder, decoded);
        from = cut;
    }
    decoder.append(QByteArrayView(body).sliced(from));
    drain(decoder, decoded);
    decoder.endOfInput();
    drain(decoder, decoded);
    return decoded;
}

QByteArray delta(const QByteArray& contentJson)
{
    return R"(data: {"choices":[{"delta":{"content":)" + contentJson + "}}]}\n";
}

struct StreamCase {
    const char* name;
    QByteArray body;
    QStringList pieces;
    QList<TokenUsage> usages;
};

class EventStreamCases : public ::testing::TestWithParam<StreamCase> {};

TEST_P(EventStreamCases, DecodesTheBody)
{
    const StreamCase& c = GetParam();
    const Decoded decoded = decode(c.body);
    EXPECT_EQ(decoded.pieces, c.pieces);
    EXPECT_EQ(decoded.usages, c.usages);
    EXPECT_EQ(decoded.yielded, !c.pieces.isEmpty());
}

const QByteArray usage1230 = R"(data: {"choices":[],"usage":{"prompt_tokens":12,"completion_tokens":30}})"
                             "\n";

INSTANTIATE_TEST_SUITE_P(
    Lines, EventStreamCases,
    ::testing::Values(
        StreamCase{"OnlyTheFirstPieceLosesLeadingSpace",
                   delta(R"("\n\nHello")") + delta(R"(" world")"),
                   {QStringLiteral("Hello"), QStringLiteral(" world")},
                   {}},
        StreamCase{"BlankFirstDeltaYieldsNothingAndTheNextIsTrimmedToo",
                   delta(R"(" \n\t")") + delta(R"("\u3000 Hi")") + delta(R"(" there")"),
                   {QStringLiteral("Hi"), QStringLiteral(" there")},
                   {}},
        StreamCase{"DoneStopsReading",
                   delta(R"("a")") + "data:[DONE]\n" + delta(R"("b")"),
                   {QStringLiteral("a")},
                   {}},
        StreamCase{"DoneWithBlanksAround",
                   delta(R"("a")") + "data:  \t[DONE] \t\n" + delta(R"("b")"),
                   {QStringLiteral("a")},
                   {}},
        StreamCase{
            "UpperCaseDataIsSkipped", "DATA: {\"choices\":[{\"delta\":{\"content\":\"x\"}}]}\n", {}, {}},
        StreamCase{"NonDataLinesAreSkipped",
                   ": keep-alive\nevent: message\nid: 7\nretry: 10\n\n" + delta(R"("ok")"),
                   {QStringLiteral("ok")},
                   {}},
        StreamCase{
            "UsageWithoutChoicesContent", delta(R"("x")") + usage1230, {QStringLiteral("x")}, {{12, 30}}},
        StreamCase{"UsageAloneYieldsNothing", usage1230, {}, {{12, 30}}},
        StreamCase{"UsageNeedsBothCounts",
                   delta(R"("x")") + R"(data: {"choices":[],"usage":{"prompt_tokens":12}})"
                                     "\n",
                   {QStringLiteral("x")},
                   {}},
        StreamCase{"UsageWithACountOfTheWrongType",
                   R"(data: {"choices":[],"usage":{"prompt_tokens":"12","completion_tokens":30}})"
                   "\n",
                   {},
                   {}},
        StreamCase{
            "DeltaAndUsageInOneEvent",
            R"(data: {"choices":[{"delta":{"content":"hi"}}],"usage":{"prompt_tokens":1,"completion_tokens":2}})"
            "\n",
            {QStringLiteral("hi")},
            {{1, 2}}},
        StreamCase{
            "BlankFirstDeltaKeepsTheUsageOfItsLine",
            R"(data: {"choices":[{"delta":{"content":"  "}}],"usage":{"prompt_tokens":1,"completion_tokens":2}})"
            "\n",
            {},
            {{1, 2}}},
        StreamCase{"IntegerContent", delta("42"), {QStringLiteral("42")}, {}},
        StreamCase{"FractionContent", delta("2.5"), {QStringLiteral("2.5")}, {}},
        StreamCase{
            "ContentOfOtherTypesIsNone", delta("null") + delta("true") + delta("{}") + delta("[1]"), {}, {}},
        StreamCase{"EmptyContentIsNoPiece", delta(R"("")") + delta(R"("  a")"), {QStringLiteral("a")}, {}},
        StreamCase{"ErrorObjectWithoutChoices", "data: {\"error\":{\"message\":\"overloaded\"}}\n", {}, {}},
        StreamCase{"CarriageReturnLineEnds",
                   "data: {\"choices\":[{\"delta\":{\"content\":\"a\"}}]}\r\n\r\n"
                   "data: {\"choices\":[{\"delta\":{\"content\":\"b\"}}]}\r\n",
                   {QStringLiteral("a"), QStringLiteral("b")},
                   {}},
        StreamCase{"LastLineWithoutLineEnd",
                   "data: {\"choices\":[{\"delta\":{\"content\":\"end\"}}]}",
                   {QStringLiteral("end")},
                   {}},
        StreamCase{"ChoicesOfTheWrongShape",
                   "data: {\"choices\":{\"delta\":{\"content\":\"a\"}}}\n"
                   "data: {\"choices\":[{\"delta\":{\"content\":\"a\"}},5]}\n"
                   "data: {\"choices\":[{\"delta\":\"a\"}]}\n"
                   "data: [\"a\"]\n"
                   "data: \"a\"\n"
                   "data: {\"choices\":[{\"delta\":{\"content\":\"a\"}}\n",
                   {},
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EventStreamDecoder, EverySplitPointGivesTheSameResult)
{
    // Multi-byte characters, CRLF line ends and an event split across lines all cut at every byte.
    const QByteArray body = ": hi\r\n" + delta(R"("  東京は")").replace("\n", "\r\n") +
                            delta(R"("晴れ🌤")") + usage1230 + "data: [DONE]\n";
    const Decoded whole = decode(body);
    ASSERT_EQ(whole.pieces, (QStringList{QStringLiteral("東京は"), QStringLiteral("晴れ🌤")}));
    for (qsizetype cut = 1; cut < body.size(); ++cut)
        ASSERT_EQ(decode(body, {cut}), whole) << "cut at " << cut;
    QList<qsizetype> everyByte;
    for (qsizetype cut = 1; cut < body.size(); ++cut)
        everyByte.append(cut);
    EXPECT_EQ(decode(body, everyByte), whole);
}

TEST(EventStreamDecoder, ATenMegabyteLineIsReadWhole)
{
    const QByteArray text(10 * 1024 * 1024, 'x');
    QList<qsizetype> cuts;
    const QByteArray body = delta('"' + text + '"');
    for (qsizetype cut = 65536; cut < body.size(); cut += 65536)
        cuts.append(cut);
    const Decoded decoded = decode(body, cuts);
    ASSERT_EQ(decoded.pieces.size(), 1);
    EXPECT_EQ(decoded.pieces.first().size(), text.size());
}

TEST(EventStreamDecoder, ALineOverTheLimitEndsTheStreamWhetherItsEndHasArrivedOrNot)
{
    const QByteArray fits = delta('"' + QByteArray(64 - delta("\"\"").size() + 1, 'a') + '"');
    ASSERT_EQ(fits.size() - 1, 64);
    const QByteArray over = delta(R"("b)" + QByteArray(64, 'b') + '"');
    struct Case {
        const char* name;
        QByteArray body;
        bool tooLong;
    };
    const Case cases[] = {
        {"a line at the limit", fits + delta(R"("c")"), false},
        {"a whole line over it", over + delta(R"("c")"), true},
        {"an unfinished line over it", over.chopped(1), true},
    };
    for (const Case& c : cases) {
        EventStreamDecoder decoder(64);
        decoder.append(delta(R"("first")") + c.body);
        QStringList pieces;
        bool tooLong = false;
        while (const auto event = decoder.next()) {
            if (event->piece)
                pieces.append(*event->piece);
            tooLong = tooLong || event->lineTooLong;
        }
        EXPECT_EQ(tooLong, c.tooLong) << c.name;
        EXPECT_EQ(pieces.size(), c.tooLong ? 1 : 3) << c.name;
        EXPECT_EQ(pieces.first(), QStringLiteral("first")) << c.name;
    }
}

TEST(EventStreamDecoder, ParseDelta)
{
    EXPECT_EQ(TranslationEngine::parseDelta(QStringLiteral(R"({"choices":[{"delta":{"content":"a"}}]})")),
              QStringLiteral("a"));
    EXPECT_EQ(
        TranslationEngine::parseDelta(QStringLiteral(R"({"choices":[{"delta":{"content":7}},{"x":1}]})")),
        QStringLiteral("7"));
    for (const char* payload : {R"({"choices":[]})", R"({"choices":[{}]})", R"({"choices":[{"delta":{}}]})",
                                R"({"choices":[{"delta":null}]})", R"({"usage":{}})", "not json", ""})
        EXPECT_FALSE(TranslationEngine::parseDelta(QString::fromUtf8(payload)).has_value()) << payload;
}

} // namespace
