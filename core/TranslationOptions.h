#pragma once

#include "core/GlossaryTerm.h"
#include "core/Language.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace quenza {

// A glossary pair as it applies to one request: the term in the source and the term to use.
using MatchedTerm = std::pair<QString, QString>;

// The steering options of one request.
struct TranslationOptions {
    QList<GlossaryTerm> glossary;
    std::optional<QString> style;
    std::optional<QString> background;

    static TranslationOptions none() { return {}; }

    // The glossary pairs that apply to a source text translated into the target, in glossary order.
    QList<MatchedTerm> matchedTerms(const QString& source, Language target) const;
};

} // namespace quenza
