#pragma once

#include <QString>

namespace quenza {
class JapaneseTokenizer;
}

namespace quenza::ReadingService {

// The Latin-letter reading of a Japanese text.
QString romaji(const QString& text);
// The hiragana reading of a Japanese text.
QString hiragana(const QString& text);

// The reading of every word joined with one space; a word without a reading keeps its own
// text. Uses MeCab with IPADIC, from its module, loaded once per process on first use.
QString transcribe(const QString& text, bool toHiragana);
// The same with the given tokenizer; without one the trimmed text comes back unchanged.
QString transcribe(const QString& text, bool toHiragana, const JapaneseTokenizer* tokenizer);

} // namespace quenza::ReadingService
