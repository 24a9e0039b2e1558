#include "core/Language.h"

#include <QCoreApplication>

namespace quenza {

namespace {

struct LanguageRow {
    Language::Value value;
    const char* rawValue;
    struct {
        const char* source;
        const char* comment;
    } displayName;
};

// The display-name keys are marked for lupdate here and looked up in displayName().
constexpr LanguageRow kRows[] = {
    {Language::chinese, "chinese", QT_TRANSLATE_NOOP3("Language", "中文", "language name: Chinese")},
    {Language::japanese, "japanese", QT_TRANSLATE_NOOP3("Language", "日本語", "language name: Japanese")},
    {Language::english, "english", QT_TRANSLATE_NOOP3("Language", "English", "language name: English")},
    {Language::korean, "korean", QT_TRANSLATE_NOOP3("Language", "韩语", "language name: Korean")},
    {Language::traditionalChinese, "traditionalChinese",
     QT_TRANSLATE_NOOP3("Language", "繁体中文", "language name: Traditional Chinese")},
    {Language::cantonese, "cantonese", QT_TRANSLATE_NOOP3("Language", "粤语", "language name: Cantonese")},
    {Language::Auto, "auto", QT_TRANSLATE_NOOP3("Language", "自动", "auto-detect source language")},
    {Language::romaji, "romaji", QT_TRANSLATE_NOOP3("Language", "罗马字", "target: romaji transcription")},
    {Language::hiragana, "hiragana",
     QT_TRANSLATE_NOOP3("Language", "平假名", "reading: hiragana transcription")},
};

const LanguageRow& rowOf(Language language)
{
    return kRows[static_cast<int>(language.value())];
}

} // namespace

QString Language::rawValue() const
{
    return QString::fromLatin1(rowOf(*this).rawValue);
}

std::optional<Language> Language::fromRawValue(QStringView rawValue)
{
    for (const auto& row : kRows) {
        if (rawValue == QLatin1StringView(row.rawValue))
            return Language(row.value);
    }
    return std::nullopt;
}

QString Language::displayName() const
{
    const auto& row = rowOf(*this);
    return QCoreApplication::translate("Language", row.displayName.source, row.displayName.comment);
}

QString Language::promptName() const
{
    switch (m_value) {
    case chinese:
        return QStringLiteral("中文");
    case japanese:
        return QStringLiteral("日语");
    case english:
        return QStringLiteral("英语");
    case korean:
        return QStringLiteral("韩语");
    case traditionalChinese:
        return QStringLiteral("繁体中文");
    case cantonese:
        return QStringLiteral("粤语");
    case romaji:
        // Asks a custom service for the Latin-letter reading instead of a Chinese translation.
        return QStringLiteral("罗马字（日语读音的拉丁字母转写）");
    case hiragana:
        return QStringLiteral("平假名");
    case Auto:
        break;
    }
    return QStringLiteral("中文");
}

QList<Language> Language::allCases()
{
    QList<Language> all;
    for (const auto& row : kRows)
        all.append(Language(row.value));
    return all;
}

QList<Language> Language::selectable()
{
    return {chinese, traditionalChinese, cantonese, japanese, korean, english};
}

QList<Language> Language::selectableTargets(Language source)
{
    QList<Language> targets = selectable();
    targets.removeAll(source);
    if (source == japanese)
        targets.append(romaji);
    return targets;
}

} // namespace quenza
