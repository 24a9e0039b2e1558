#pragma once

#include "core/LanguageDetector.h"

namespace quenza {

// The platform recognizer: CLD2, answering "zh-Hans" for simplified and "zh-Hant" for
// traditional Chinese, and none when its guess is unknown or unreliable.
class Cld2LanguageRecognizer final : public LanguageRecognizer {
public:
    std::optional<QString> dominantLanguage(const QString& text) const override;
};

} // namespace quenza
