#include "core/Cld2LanguageRecognizer.h"

#include <QByteArray>

// CLD2's headers use size_t and friends without including their declarations.
#include <cstdio>

#include <cld2/public/compact_lang_det.h>
#include <cld2/public/encodings.h>

namespace quenza {

std::optional<QString> Cld2LanguageRecognizer::dominantLanguage(const QString& text) const
{
    // QString::toUtf8 turns lone surrogates into U+FFFD, so the bytes are valid UTF-8.
    const QByteArray utf8 = text.toUtf8();
    CLD2::Language top3[3];
    int percent3[3];
    double scores3[3];
    int textBytes = 0;
    bool reliable = false;
    int validPrefixBytes = 0;
    const CLD2::CLDHints hints{nullptr, nullptr, CLD2::UNKNOWN_ENCODING, CLD2::UNKNOWN_LANGUAGE};
    const CLD2::Language language = CLD2::ExtDetectLanguageSummaryCheckUTF8(
        utf8.constData(), static_cast<int>(utf8.size()), true, &hints, 0, top3, percent3, scores3, nullptr,
        &textBytes, &reliable, &validPrefixBytes);

    if (!reliable || language == CLD2::UNKNOWN_LANGUAGE || language == CLD2::TG_UNKNOWN_LANGUAGE)
        return std::nullopt;
    switch (language) {
    case CLD2::CHINESE:
        return QStringLiteral("zh-Hans");
    case CLD2::CHINESE_T:
        return QStringLiteral("zh-Hant");
    default:
        return QString::fromLatin1(CLD2::LanguageCode(language));
    }
}

} // namespace quenza
