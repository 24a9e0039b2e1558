#pragma once

#include "system/TextRecognizer.h"

#include <QString>

#include <memory>
#include <mutex>

namespace tesseract {
class TessBaseAPI;
}

namespace quenza {

// Tesseract with the installed language data. The engine loads on first use (most of a
// second) and is kept; one recognition runs at a time.
class TesseractTextRecognizer : public TextRecognizer {
public:
    // `dataPath`: the tessdata folder; empty for Tesseract's own default.
    explicit TesseractTextRecognizer(QString dataPath = {});
    ~TesseractTextRecognizer() override;

    QStringList recognizeLines(const QImage& image, const QStringList& languages) override;

    // Tesseract's language names ("jpn+chi_sim+chi_tra+eng") for BCP-47 tags.
    static QString tesseractLanguages(const QStringList& languages);
    // Grayscale, cut to the text with a margin of its ground, dark text on a light ground as
    // Tesseract expects. Null when the image shows no text.
    static QImage prepared(const QImage& image);
    // Tesseract spaces out Chinese and Japanese characters; the spaces between two of them go.
    static QString withoutSpacesBetweenIdeographs(const QString& line);

private:
    bool ensureLoaded(const QString& languages);

    QString m_dataPath;
    std::mutex m_mutex;
    std::unique_ptr<tesseract::TessBaseAPI> m_api;
    QString m_loadedLanguages;
    bool m_loadFailed = false;
};

} // namespace quenza
