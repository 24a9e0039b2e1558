#pragma once

#include "core/Language.h"
#include "core/TranslationOptions.h"

#include <QMap>
#include <QString>

namespace quenza {

// The translation prompt template of a chat-completions service and how it is filled.
namespace PromptTemplate {

QString defaultTranslate();

// The six variables: text, target, source, style, background, glossary.
QMap<QString, QString> translateVariables(const QString& text, Language target,
                                          const TranslationOptions& options);

// Replaces every {{name}} of the template with its variable's value and removes the template's
// other {{...}} runs; the inserted values go in as they are.
QString render(const QString& templateText, const QMap<QString, QString>& variables);

} // namespace PromptTemplate

// The fixed prompt that asks for alternative phrasings.
namespace SimplePrompt {

QString build(const QString& text, Language target, const TranslationOptions& options, const QString& mode,
              std::optional<int> variantCount);

} // namespace SimplePrompt

} // namespace quenza
