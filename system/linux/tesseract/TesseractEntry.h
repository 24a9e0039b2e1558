#pragma once

#include <QtGlobal>

namespace quenza {
class TextRecognizer;
inline constexpr char makeTesseractRecognizerSymbol[] = "quenzaMakeTesseractRecognizer";
} // namespace quenza

// The entry of the Tesseract module: a recognizer with Tesseract's own tessdata folder, which
// the caller owns.
extern "C" Q_DECL_EXPORT quenza::TextRecognizer* quenzaMakeTesseractRecognizer();
