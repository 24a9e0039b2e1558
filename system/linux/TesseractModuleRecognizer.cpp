#include "system/linux/TesseractModuleRecognizer.h"

#include "system/linux/tesseract/TesseractEntry.h"

namespace quenza {

TesseractModuleRecognizer::TesseractModuleRecognizer(const QString& moduleFolder)
    : m_module(QStringLiteral("tesseract"), moduleFolder)
{
}

TesseractModuleRecognizer::~TesseractModuleRecognizer() = default;

QStringList TesseractModuleRecognizer::recognizeLines(const QImage& image, const QStringList& languages)
{
    TextRecognizer* loaded = recognizer();
    return loaded ? loaded->recognizeLines(image, languages) : QStringList();
}

TextRecognizer* TesseractModuleRecognizer::recognizer()
{
    std::lock_guard lock(m_mutex);
    if (!m_loaded) {
        m_loaded = true;
        m_recognizer = m_module.make<decltype(quenzaMakeTesseractRecognizer)>(makeTesseractRecognizerSymbol);
    }
    return m_recognizer.get();
}

} // namespace quenza
