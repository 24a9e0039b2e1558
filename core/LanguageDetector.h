#pragma once

#include "core/Language.h"

#include <QString>

#include <optional>

namespace quenza {

// A language-identification component: the dominant language code of a text, or none.
class LanguageRecognizer {
public:
    virtual ~LanguageRecognizer() = default;
    virtual std::optional<QString> dominantLanguage(const QString& text) const = 0;
};

namespace LanguageDetector {

// Uses the platform recognizer.
Language detect(const QString& text);
// Uses the given recognizer; lets a test fix the recognizer's answer.
Language detect(const QString& text, const LanguageRecognizer& recognizer);

bool containsKana(const QString& text);
Language target(Language detected, Language primary, Language secondary);

} // namespace LanguageDetector

} // namespace quenza
