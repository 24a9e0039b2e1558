#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>

namespace quenza {

// The closed set of languages the system speaks about. The raw value is the
// persisted and transmitted form (preferences, history, cloud requests).
class Language {
public:
    // `Auto` stands for the source language not yet detected (`auto` is a C++ keyword).
    enum Value : std::uint8_t {
        chinese,
        japanese,
        english,
        korean,
        traditionalChinese,
        cantonese,
        Auto,
        romaji,
        hiragana,
    };

    constexpr Language(Value value) : m_value(value) {}

    constexpr Value value() const { return m_value; }
    QString id() const { return rawValue(); }
    QString rawValue() const;
    static std::optional<Language> fromRawValue(QStringView rawValue);

    // Localized through the application's translations; the Chinese key where none exists.
    QString displayName() const;
    // The Chinese word used for the language inside prompts.
    QString promptName() const;

    static QList<Language> allCases();
    static QList<Language> selectable();
    static QList<Language> selectableTargets(Language source);

    friend constexpr bool operator==(Language, Language) = default;

private:
    Value m_value;
};

inline size_t qHash(Language language, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(language.value()), seed);
}

} // namespace quenza

template <> struct std::hash<quenza::Language> {
    size_t operator()(quenza::Language language) const noexcept
    {
        return std::hash<int>{}(static_cast<int>(language.value()));
    }
};
