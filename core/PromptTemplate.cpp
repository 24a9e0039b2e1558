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
    QString prompt = templateText;
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        prompt.replace(QStringLiteral("{{") + it.key() + QStringLiteral("}}"), it.value(), Qt::CaseSensitive);
    static const QRegularExpression leftover(QStringLiteral("\\{\\{[^}]*\\}\\}"));
    prompt.remove(leftover);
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
