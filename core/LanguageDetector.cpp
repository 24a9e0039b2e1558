#include "core/LanguageDetector.h"

namespace quenza {

// Placeholder until detection lands.
Language LanguageDetector::detect(const QString&)
{
    return Language::chinese;
}

Language LanguageDetector::detect(const QString&, const LanguageRecognizer&)
{
    return Language::chinese;
}

bool LanguageDetector::containsKana(const QString&)
{
    return false;
}

Language LanguageDetector::target(Language detected, Language primary, Language secondary)
{
    if (detected != primary)
        return primary;
    if (secondary != detected)
        return secondary;
    return detected == Language::chinese ? Language::english : Language::chinese;
}

} // namespace quenza
