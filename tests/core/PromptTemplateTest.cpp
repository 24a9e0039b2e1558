#include "core/PromptTemplate.h"
#include "core/TranslationOptions.h"

#include <gtest/gtest.h>

namespace {

using quenza::GlossaryTerm;
using quenza::Language;
using quenza::MatchedTerm;
using quenza::TranslationOptions;
using quenza::PromptTemplate::defaultTranslate;
using quenza::PromptTemplate::render;
using quenza::PromptTemplate::translateVariables;
using L = Language;

QString s(const char16_t* text)
{
    return QString::fromUtf16(text);
}

TranslationOptions withGlossary(std::initializer_list<std::pair<const char16_t*, const char16_t*>> pairs)
{
    TranslationOptions options;
    for (const auto& [zh, ja] : pairs)
        options.glossary.append(GlossaryTerm::make(s(zh), s(ja)));
    return options;
}

TEST(TranslationOptionsTest, MatchedTerms)
{
    const TranslationOptions options = withGlossary({
        {u"苹果", u"りんご"},
        {u"", u"空"},
        {u"空", u""},
        {u"东京", u"東京"},
        {u"苹果", u"林檎"},
        {u"接口", u"API"},
    });
    const struct {
        const char* name;
        QString source;
        Language target;
        QList<MatchedTerm> expected;
    } cases[] = {
        {"japanese term into chinese", s(u"りんごを食べた"), L::chinese, {{s(u"りんご"), s(u"苹果")}}},
        {"chinese term into chinese", s(u"我吃了苹果"), L::chinese, {}},
        {"chinese terms into japanese keep glossary order and duplicates",
         s(u"东京的苹果"),
         L::japanese,
         {{s(u"苹果"), s(u"りんご")}, {s(u"东京"), s(u"東京")}, {s(u"苹果"), s(u"林檎")}}},
        {"empty half never matches", s(u"空の空"), L::chinese, {}},
        {"empty half never matches into japanese", s(u"空空"), L::japanese, {}},
        {"search is case-sensitive", s(u"the api"), L::chinese, {}},
        {"same case matches", s(u"the API"), L::chinese, {{s(u"API"), s(u"接口")}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(options.matchedTerms(c.source, c.target), c.expected) << c.name;

    for (Language other : {L::english, L::korean, L::cantonese, L::traditionalChinese, L::romaji})
        EXPECT_TRUE(options.matchedTerms(s(u"りんごと苹果"), other).isEmpty())
            << other.rawValue().toStdString();
    EXPECT_TRUE(TranslationOptions::none().matchedTerms(s(u"りんご"), L::chinese).isEmpty());
}

TEST(PromptTemplateTest, DefaultTemplate)
{
    EXPECT_EQ(defaultTranslate(), s(u"请将以下文本翻译为{{target}}，只输出译文：\n\n{{text}}"));
    EXPECT_EQ(defaultTranslate().toUtf8().size(), 68);
    EXPECT_EQ(render(defaultTranslate(), translateVariables(QStringLiteral("X"), L::japanese, {})),
              s(u"请将以下文本翻译为日语，只输出译文：\n\nX"));
}

TEST(PromptTemplateTest, TranslateVariables)
{
    const auto plain = translateVariables(s(u"こんにちは"), L::chinese, TranslationOptions::none());
    EXPECT_EQ(plain.keys(), (QList<QString>{QStringLiteral("background"), QStringLiteral("glossary"),
                                            QStringLiteral("source"), QStringLiteral("style"),
                                            QStringLiteral("target"), QStringLiteral("text")}));
    EXPECT_EQ(plain[QStringLiteral("text")], s(u"こんにちは"));
    EXPECT_EQ(plain[QStringLiteral("target")], s(u"中文"));
    EXPECT_EQ(plain[QStringLiteral("source")], s(u"日语"));
    EXPECT_EQ(plain[QStringLiteral("style")], QString());
    EXPECT_EQ(plain[QStringLiteral("background")], QString());
    EXPECT_EQ(plain[QStringLiteral("glossary")], QString());
    EXPECT_EQ(render(QStringLiteral("[{{style}}|{{background}}|{{glossary}}]"), plain),
              QStringLiteral("[||]"));

    TranslationOptions options = withGlossary({{u"B", u"A"}, {u"x", u"y"}, {u"D", u"C"}});
    options.style = s(u"礼貌");
    options.background = s(u"邮件");
    const auto full = translateVariables(QStringLiteral("A and C"), L::chinese, options);
    EXPECT_EQ(full[QStringLiteral("glossary")], s(u"A→B，C→D"));
    EXPECT_EQ(full[QStringLiteral("style")], s(u"礼貌"));
    EXPECT_EQ(full[QStringLiteral("background")], s(u"邮件"));
    EXPECT_EQ(full[QStringLiteral("source")], s(u"英语"));
}

TEST(PromptTemplateTest, RomajiAsksForTheReadingNotAChineseTranslation)
{
    const QString prompt = render(defaultTranslate(), translateVariables(s(u"今日は"), L::romaji, {}));
    EXPECT_EQ(prompt, s(u"请将以下文本翻译为罗马字（日语读音的拉丁字母转写），只输出译文：\n\n今日は"));
}

TEST(PromptTemplateTest, Render)
{
    const QMap<QString, QString> variables{
        {QStringLiteral("text"), QStringLiteral("T")},
        {QStringLiteral("target"), QStringLiteral("G")},
        {QStringLiteral("style"), QString()},
    };
    const struct {
        QString templateText;
        QString expected;
    } cases[] = {
        {s(u"没有占位符 {x} }} {{"), s(u"没有占位符 {x} }} {{")},
        {QStringLiteral("{{text}}-{{text}}-{{target}}"), QStringLiteral("T-T-G")},
        {QStringLiteral("a{{ text }}b"), QStringLiteral("ab")},
        {QStringLiteral("a{{foo}}b{{}}c"), QStringLiteral("abc")},
        {QStringLiteral("{{target}"), QStringLiteral("{{target}")},
        {QStringLiteral("{{Text}}"), QString()},
        {QStringLiteral("{{style}}!"), QStringLiteral("!")},
        {QStringLiteral("{{a}b}}"), QStringLiteral("{{a}b}}")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(render(c.templateText, variables), c.expected) << c.templateText.toStdString();
}

TEST(PromptTemplateTest, InsertedValuesGoInUntouched)
{
    TranslationOptions options = withGlossary({{u"{{style}}", u"{{x}}"}});
    options.background = QStringLiteral("$1 \\1 {{ref}} {{text}} $&");
    options.style = QStringLiteral("{{background}}");
    const auto variables = translateVariables(QStringLiteral("Keep {{name}} and {{target}} {{x}}"),
                                              L::chinese, options);
    EXPECT_EQ(render(QStringLiteral("{{text}} / {{background}} / {{style}} / {{glossary}}{{gone}}"), variables),
              QStringLiteral("Keep {{name}} and {{target}} {{x}} / $1 \\1 {{ref}} {{text}} $& / {{background}} / "
                             "{{x}}\u2192{{style}}"));
}

TEST(SimplePromptTest, Build)
{
    const QString tail = QStringLiteral("种不同语气的说法，每行一种，只输出结果：\n\nX");
    const TranslationOptions options = withGlossary({{u"X", u"Y"}});
    EXPECT_EQ(
        quenza::SimplePrompt::build(QStringLiteral("X"), L::japanese, options, QStringLiteral("variants"), 3),
        s(u"请将以下文本翻译为日语，给出3") + tail);
    EXPECT_EQ(quenza::SimplePrompt::build(QStringLiteral("X"), L::japanese, {}, QStringLiteral("variants"),
                                          std::nullopt),
              s(u"请将以下文本翻译为日语，给出3") + tail);
    EXPECT_EQ(
        quenza::SimplePrompt::build(QStringLiteral("X"), L::english, {}, QStringLiteral("variants"), 12),
        s(u"请将以下文本翻译为英语，给出12") + tail);
}

} // namespace
