#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace quenza {

// The interface language in use, from the "App 语言" preference and, for "system", the
// desktop's preferred languages. Tags are those the program is translated into: "zh-Hans"
// (the source texts), "zh-Hant", "ja", "en".
namespace InterfaceLanguage {

// The preference's value for following the desktop's languages.
inline constexpr QStringView followSystem = u"system";

// A language the interface is translated into.
struct Offered {
    QStringView tag;
    // The translation file's code; empty for the source language.
    QStringView translationCode;
    // The settings window's name of it, a source text of that window's translations.
    const char* name;
};

// In the order the settings window lists them.
const QList<Offered>& offered();

// "en" when the preference names no language of ours and no preferred language matches.
QString resolve(const QString& appLanguageRaw, const QStringList& preferredLanguages);
// The desktop's preferred languages, as QLocale reports them.
QStringList systemLanguages();
// The translation file's code for a tag ("zh_TW", "ja", "en"); empty for the source language.
QString translationCode(const QString& tag);

} // namespace InterfaceLanguage

} // namespace quenza
