#pragma once

#include "system/SpeechRecognizerProvider.h"
#include "system/linux/pocketsphinx/PocketSphinxRecognizer.h"

#include <QHash>

namespace quenza {

// The PocketSphinx models installed on the system, by locale. Debian ships American English.
class PocketSphinxRecognizerProvider : public SpeechRecognizerProvider {
public:
    // `modelRoot` holds one folder per model ("en-us").
    explicit PocketSphinxRecognizerProvider(const QString& modelRoot);

    std::shared_ptr<SpeechRecognizer> recognizer(const QLocale& locale) override;

private:
    QHash<QString, PocketSphinxModel> m_models;
    // Kept, so that the decoder loads once.
    QHash<QString, std::shared_ptr<PocketSphinxRecognizer>> m_recognizers;
};

} // namespace quenza
