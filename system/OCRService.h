#pragma once

#include "system/ScreenCaptureTool.h"
#include "system/TextRecognizer.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace quenza {

// Screenshot text recognition: the user chooses a screen region, its text is recognized.
// Holds no state beyond its two tools.
class OCRService {
public:
    using ImageCompletion = std::function<void(std::optional<QImage>)>;
    using TextCompletion = std::function<void(std::optional<QString>)>;

    OCRService(std::unique_ptr<ScreenCaptureTool> tool, std::shared_ptr<TextRecognizer> recognizer);

    // Lets the user choose a region; `completion` gets its image, or none when cancelled or failed.
    void captureInteractive(ImageCompletion completion);

    // The recognized text, trimmed, or none. Blocks: call it away from the GUI thread.
    std::optional<QString> recognize(const QImage& image) const;
    // recognize() on a worker thread. Call it on `context`'s thread; `completion` runs there unless
    // the context is gone by then.
    void recognizeInBackground(const QImage& image, QObject* context, TextCompletion completion) const;

    // A fresh temporary file name for one capture.
    static QString screenshotPath();
    // The recognition languages, in order.
    static QStringList recognitionLanguages();

private:
    static std::optional<QString> joinedText(const QStringList& lines);
    void capture(const QStringList& arguments, ImageCompletion completion);

    std::unique_ptr<ScreenCaptureTool> m_tool;
    std::shared_ptr<TextRecognizer> m_recognizer;
};

} // namespace quenza
