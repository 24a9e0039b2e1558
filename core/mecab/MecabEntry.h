#pragma once

#include <QString>
#include <QtGlobal>

namespace quenza {
class JapaneseTokenizer;
inline constexpr char openMecabTokenizerSymbol[] = "quenzaOpenMecabTokenizer";
} // namespace quenza

// The entry of the MeCab module: a tokenizer the caller owns, or null when the dictionary in
// `dictionaryFolder` cannot be loaded.
extern "C" Q_DECL_EXPORT quenza::JapaneseTokenizer* quenzaOpenMecabTokenizer(const QString& dictionaryFolder);
