#include "core/PromptTemplate.h"

#include "core/LanguageDetector.h"

#include <QRegularExpression>
#include <QStringList>

namespace quenza {

QString PromptTemplate::defaultTranslate()
{
    return QStringLiteral("请将以下文本翻译为{{target}}，只输出译文：\n\n{{text}}");
}

QMap<QString, QString> PromptTemplate::translateVariables(const QString& text, Language target,
                                                          const TranslationOptions& options)
{
    QStringList glossary;
    for (const auto& [from, to] : options.matchedTerms(text, target))
        glossary.append(from + QChar(0x2192) + to);
    return {
        {QStringLiteral("text"), text},
        {QStringLiteral("target"), target.promptName()},
        {QStringLiteral("source"), LanguageDetector::detect(text).promptName()},
        {QStringLiteral("style"), options.style.value_or(QString())},
        {QStringLiteral("background"), options.background.value_or(QString())},
        {QStringLiteral("glossary"), glossary.join(QChar(0xFF0C))},
    };
}

QString PromptTemplate::render(const QString& templateText, const QMap<QString, QString>& variables)
{
    // One pass over the template: an inserted value is never searched again, so the user's own
    // text keeps any {{...}} it holds.
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{([^}]*)\\}\\}"));
    QString prompt;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(templateText)) {
        prompt.append(QStringView(templateText).sliced(copied, match.capturedStart() - copied));
        prompt.append(variables.value(match.captured(1)));
        copied = match.capturedEnd();
    }
    prompt.append(QStringView(templateText).sliced(copied));
    return prompt;
}

QString SimplePrompt::build(const QString& text, Language target, const TranslationOptions& /*options*/,
                            const QString& /*mode*/, std::optional<int> variantCount)
{
    return QStringLiteral("请将以下文本翻译为") + target.promptName() + QStringLiteral("，给出") +
           QString::number(variantCount.value_or(3)) +
           QStringLiteral("种不同语气的说法，每行一种，只输出结果：") + QStringLiteral("\n\n") + text;
}

} // namespace quenza
