#include "core/LanguageDetector.h"

#include "core/Cld2LanguageRecognizer.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>

namespace quenza {

namespace {

constexpr std::array<char16_t, 20> kCantoneseMarkers{
    u'嘅', u'喺', u'咗', u'哋', u'㗎', u'啲', u'嘢', u'冇', u'乜', u'嚟',
    u'睇', u'諗', u'嗰', u'揾', u'攞', u'佢', u'唔', u'係', u'咁', u'嘞',
};

constexpr std::array<char16_t, 37> kTraditionalMarkers{
    u'這', u'個', u'們', u'時', u'國', u'會', u'學', u'來', u'對', u'開', u'發', u'過', u'為',
    u'點', u'體', u'萬', u'與', u'實', u'經', u'語', u'區', u'愛', u'樣', u'東', u'車', u'馬',
    u'電', u'話', u'當', u'後', u'產', u'龍', u'廣', u'團', u'隊', u'專', u'屬',
};

struct ScriptCounts {
    int hiragana = 0;
    int katakana = 0;
    int hangul = 0;
    int han = 0;
    int latin = 0;
};

constexpr bool inRange(char32_t c, char32_t first, char32_t last)
{
    return c >= first && c <= last;
}

// Each scalar counts in the first class that holds it. Every range lies in the BMP, so walking
// UTF-16 units counts the same: a surrogate never falls in a range.
ScriptCounts countScripts(const QString& text)
{
    ScriptCounts counts;
    for (const QChar unit : text) {
        const char16_t c = unit.unicode();
        if (inRange(c, 0x3040, 0x309F))
            ++counts.hiragana;
        else if (inRange(c, 0x30A0, 0x30FF) || inRange(c, 0xFF66, 0xFF9D))
            ++counts.katakana;
        else if (inRange(c, 0x3130, 0x318F) || inRange(c, 0xAC00, 0xD7A3) || inRange(c, 0x1100, 0x11FF))
            ++counts.hangul;
        else if (inRange(c, 0xF900, 0xFAFF) || inRange(c, 0x4E00, 0x9FFF) || inRange(c, 0x3400, 0x4DBF))
            ++counts.han;
        else if (inRange(c, u'A', u'Z') || inRange(c, u'a', u'z'))
            ++counts.latin;
    }
    return counts;
}

struct MarkerCounts {
    int cantonese = 0;
    int traditional = 0;
};

template <std::size_t N> bool isMarker(const std::array<char16_t, N>& markers, QStringView character)
{
    return character.size() == 1 && std::ranges::find(markers, character.front().unicode()) != markers.end();
}

// Markers are whole characters: a marker followed by a combining mark is another character.
MarkerCounts countMarkers(const QString& text)
{
    MarkerCounts counts;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        const QStringView character = QStringView(text).sliced(start, end - start);
        if (isMarker(kCantoneseMarkers, character))
            ++counts.cantonese;
        if (isMarker(kTraditionalMarkers, character))
            ++counts.traditional;
        start = end;
    }
    return counts;
}

bool isCode(const std::optional<QString>& code, const char* expected)
{
    return code && *code == QLatin1StringView(expected);
}

Language fromRecognizedCode(const std::optional<QString>& code, const ScriptCounts& counts)
{
    const Language latinOrChinese = counts.latin >= 1 ? Language::english : Language::chinese;
    if (!code)
        return latinOrChinese;
    if (isCode(code, "zh-Hant"))
        return Language::traditionalChinese;
    if (isCode(code, "zh-Hans"))
        return Language::chinese;
    if (isCode(code, "ja"))
        return Language::japanese;
    if (isCode(code, "ko"))
        return Language::korean;
    if (isCode(code, "en"))
        return Language::english;
    return latinOrChinese;
}

Language chineseKind(const QString& text, const std::optional<QString>& code, const ScriptCounts& counts)
{
    const MarkerCounts markers = countMarkers(text);
    if (markers.cantonese >= 2)
        return Language::cantonese;
    if (markers.traditional >= 1)
        return Language::traditionalChinese;
    if (isCode(code, "zh-Hant") && counts.han >= 8)
        return Language::traditionalChinese;
    return Language::chinese;
}

} // namespace

Language LanguageDetector::detect(const QString& text)
{
    return detect(text, Cld2LanguageRecognizer());
}

Language LanguageDetector::detect(const QString& text, const LanguageRecognizer& recognizer)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return Language::chinese;

    const ScriptCounts counts = countScripts(trimmed);
    if (counts.hiragana >= 1)
        return Language::japanese;
    if (counts.hangul >= 1)
        return Language::korean;
    if (counts.katakana >= 1 && counts.han == 0)
        return Language::japanese;

    const std::optional<QString> code = recognizer.dominantLanguage(trimmed);
    if (counts.han == 0)
        return fromRecognizedCode(code, counts);
    return chineseKind(trimmed, code, counts);
}

bool LanguageDetector::containsKana(const QString& text)
{
    for (const QChar unit : text) {
        const char16_t c = unit.unicode();
        if (inRange(c, 0x3040, 0x30FF) || inRange(c, 0xFF66, 0xFF9D))
            return true;
    }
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
