#pragma once

#include "core/LoadableModule.h"
#include "system/SpeechRecognizerProvider.h"

#include <memory>

namespace quenza {

// The PocketSphinx recognizers, from the module that holds them: PocketSphinx and sphinxbase
// load when dictation first asks for a recognizer. No locale has one when the module is missing.
class PocketSphinxModuleProvider final : public SpeechRecognizerProvider {
public:
    // `modelRoot` holds one folder per model ("en-us"); Debian ships American English.
    explicit PocketSphinxModuleProvider(QString modelRoot = QStringLiteral("/usr/share/pocketsphinx/model"),
                                        const QString& moduleFolder = LoadableModule::programFolder());
    ~PocketSphinxModuleProvider() override;

    std::shared_ptr<SpeechRecognizer> recognizer(const QLocale& locale) override;

private:
    QString m_modelRoot;
    LoadableModule m_module;
    bool m_loaded = false;
    std::unique_ptr<SpeechRecognizerProvider> m_provider;
};

} // namespace quenza
