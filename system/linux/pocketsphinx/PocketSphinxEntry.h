#pragma once

#include <QString>
#include <QtGlobal>

namespace quenza {
class SpeechRecognizerProvider;
inline constexpr char makePocketSphinxProviderSymbol[] = "quenzaMakePocketSphinxProvider";
} // namespace quenza

// The entry of the PocketSphinx module: the recognizers of the models in `modelRoot` (one folder
// per model), which the caller owns.
extern "C" Q_DECL_EXPORT quenza::SpeechRecognizerProvider*
quenzaMakePocketSphinxProvider(const QString& modelRoot);
