#include "core/TranslationOptions.h"

namespace quenza {

QList<MatchedTerm> TranslationOptions::matchedTerms(const QString& source, Language target) const
{
    QList<MatchedTerm> pairs;
    if (target != Language::chinese && target != Language::japanese)
        return pairs;
    for (const GlossaryTerm& term : glossary) {
        if (term.zh.isEmpty() || term.ja.isEmpty())
            continue;
        if (target == Language::chinese && source.contains(term.ja, Qt::CaseSensitive))
            pairs.append({term.ja, term.zh});
        else if (target == Language::japanese && source.contains(term.zh, Qt::CaseSensitive))
            pairs.append({term.zh, term.ja});
    }
    return pairs;
}

} // namespace quenza
