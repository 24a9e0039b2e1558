#pragma once

#include "core/LoadableModule.h"
#include "system/TextRecognizer.h"

#include <memory>
#include <mutex>

namespace quenza {

// Text recognition by Tesseract, whose module loads at the first recognition: Tesseract and
// its image library are not mapped while no screenshot is read. Recognizes nothing when the
// module is missing.
class TesseractModuleRecognizer final : public TextRecognizer {
public:
    explicit TesseractModuleRecognizer(const QString& moduleFolder = LoadableModule::programFolder());
    ~TesseractModuleRecognizer() override;

    QStringList recognizeLines(const QImage& image, const QStringList& languages) override;

private:
    TextRecognizer* recognizer();

    LoadableModule m_module;
    std::mutex m_mutex;
    bool m_loaded = false;
    std::unique_ptr<TextRecognizer> m_recognizer;
};

} // namespace quenza
