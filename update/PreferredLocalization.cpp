#include "update/PreferredLocalization.h"

#include <QLocale>

namespace quenza {

namespace {

QString normalizedTag(const QString& tag)
{
    QString result = tag.trimmed();
    result.replace(u'_', u'-');
    return result;
}

// A region subtag: two letters or three digits after the language subtag.
bool namesRegion(const QString& tag)
{
    const QStringList subtags = tag.split(u'-');
    for (qsizetype i = 1; i < subtags.size(); ++i) {
        const QString& subtag = subtags.at(i);
        const bool letters = subtag.size() == 2 && subtag.at(0).isLetter() && subtag.at(1).isLetter();
        const bool digits =
            subtag.size() == 3 && subtag.at(0).isDigit() && subtag.at(1).isDigit() && subtag.at(2).isDigit();
        if (letters || digits)
            return true;
    }
    return false;
}

// 0: no match. Otherwise higher is closer. Language and (likely) script must agree; a region the
// candidate names explicitly counts for or against it.
int matchScore(const QString& candidate, const QString& preferred)
{
    if (candidate.compare(preferred, Qt::CaseInsensitive) == 0)
        return 100;
    const QLocale available(candidate);
    const QLocale wanted(preferred);
    const auto unknown = [](const QLocale& locale) {
        return locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage;
    };
    if (unknown(available) || unknown(wanted) || available.language() != wanted.language() ||
        available.script() != wanted.script())
        return 0;
    if (!namesRegion(candidate))
        return 50;
    return available.territory() == wanted.territory() ? 80 : 10;
}

} // namespace

QString PreferredLocalization::choose(const QStringList& available, const QStringList& preferred)
{
    for (const QString& wantedTag : preferred) {
        const QString wanted = normalizedTag(wantedTag);
        if (wanted.isEmpty())
            continue;
        int bestScore = 0;
        const QString* best = nullptr;
        for (const QString& candidate : available) {
            const int score = matchScore(normalizedTag(candidate), wanted);
            if (score > bestScore) {
                bestScore = score;
                best = &candidate;
            }
        }
        if (best)
            return *best;
    }
    return QString();
}

QStringList PreferredLocalization::preferredLanguages(const QString& interfaceLanguage,
                                                     const QStringList& systemLanguages)
{
    const QString chosen = interfaceLanguage.trimmed();
    if (chosen.isEmpty() || chosen == u"system")
        return systemLanguages;
    QStringList languages{chosen};
    for (const QString& language : systemLanguages) {
        if (language.compare(chosen, Qt::CaseInsensitive) != 0)
            languages.append(language);
    }
    return languages;
}

} // namespace quenza
