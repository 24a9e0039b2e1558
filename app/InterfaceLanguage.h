#pragma once

#include <QString>
#include <QStringList>

namespace quenza {

// The interface language in use, from the "App 语言" preference and, for "system", the
// desktop's preferred languages. Tags are those the program is translated into: "zh-Hans"
// (the source texts), "zh-Hant", "ja", "en".
namespace InterfaceLanguage {

// "en" when the preference names no language of ours and no preferred language matches.
QString resolve(const QString& appLanguageRaw, const QStringList& preferredLanguages);
// The desktop's preferred languages, as QLocale reports them.
QStringList systemLanguages();
// The translation file's code for a tag ("zh_TW", "ja", "en"); empty for the source language.
QString translationCode(const QString& tag);

} // namespace InterfaceLanguage

} // namespace quenza
