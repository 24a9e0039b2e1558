#pragma once

#include <QString>
#include <QStringList>

namespace quenza {

// Picks, from a list of language tags a document is available in, the one that best suits the
// user's preferred languages (most preferred first, as QLocale::uiLanguages() gives them).
class PreferredLocalization {
public:
    // The best available tag, as written in `available`; empty when no preferred language matches.
    static QString choose(const QStringList& available, const QStringList& preferred);

    // The user's languages, most preferred first: the interface language chosen in the settings
    // (a tag such as "ja", or "system" to follow the system), then the system's languages.
    static QStringList preferredLanguages(const QString& interfaceLanguage, const QStringList& systemLanguages);
};

} // namespace quenza
