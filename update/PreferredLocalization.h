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
};

} // namespace quenza
