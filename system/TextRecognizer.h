#pragma once

#include <QImage>
#include <QStringList>

namespace quenza {

// Text recognition of an image. Safe to call from any thread; blocks for the recognition.
class TextRecognizer {
public:
    virtual ~TextRecognizer() = default;

    // The best reading of each recognized text line, in reading order; `languages` are BCP-47
    // tags in order of preference.
    virtual QStringList recognizeLines(const QImage& image, const QStringList& languages) = 0;
};

} // namespace quenza
