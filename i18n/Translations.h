#pragma once

#include <QString>

class QCoreApplication;

namespace quenza::Translations {

// Installs the built-in translation for an interface language code ("en", "ja", "zh_TW").
// Simplified Chinese is the source language and needs none; an unknown code installs nothing.
bool install(QCoreApplication& application, const QString& languageCode);

} // namespace quenza::Translations
