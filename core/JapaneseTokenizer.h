#pragma once

#include "core/JapaneseToken.h"

#include <QList>
#include <QString>

namespace quenza {

// Splits a Japanese text into words with their readings.
class JapaneseTokenizer {
public:
    virtual ~JapaneseTokenizer() = default;
    // Must be safe to call from several threads at once.
    virtual QList<JapaneseToken> tokenize(const QString& text) const = 0;
};

} // namespace quenza
