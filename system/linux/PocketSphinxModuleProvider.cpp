#include "system/linux/PocketSphinxModuleProvider.h"

#include "system/linux/pocketsphinx/PocketSphinxEntry.h"

namespace quenza {

PocketSphinxModuleProvider::PocketSphinxModuleProvider(QString modelRoot, const QString& moduleFolder)
    : m_modelRoot(std::move(modelRoot)), m_module(QStringLiteral("pocketsphinx"), moduleFolder)
{
}

PocketSphinxModuleProvider::~PocketSphinxModuleProvider() = default;

std::shared_ptr<SpeechRecognizer> PocketSphinxModuleProvider::recognizer(const QLocale& locale)
{
    if (!m_loaded) {
        m_loaded = true;
        m_provider = m_module.make<decltype(quenzaMakePocketSphinxProvider)>(makePocketSphinxProviderSymbol,
                                                                             m_modelRoot);
    }
    return m_provider ? m_provider->recognizer(locale) : nullptr;
}

} // namespace quenza
