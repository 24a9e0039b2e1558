#pragma once

#include <QString>

namespace quenza::ReadingService {

// The Latin-letter reading of a Japanese text.
QString romaji(const QString& text);
// The hiragana reading of a Japanese text.
QString hiragana(const QString& text);

} // namespace quenza::ReadingService
