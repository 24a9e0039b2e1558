#include "system/linux/pocketsphinx/PocketSphinxRecognizerProvider.h"
#include "system/linux/pocketsphinx/PocketSphinxEntry.h"

namespace quenza {

PocketSphinxRecognizerProvider::PocketSphinxRecognizerProvider(const QString& modelRoot)
{
    const QString folder = modelRoot + QStringLiteral("/en-us");
    m_models.insert(QStringLiteral("en-US"),
                    {folder + QStringLiteral("/en-us"), folder + QStringLiteral("/en-us.lm.bin"),
                     folder + QStringLiteral("/cmudict-en-us.dict")});
}

std::shared_ptr<SpeechRecognizer> PocketSphinxRecognizerProvider::recognizer(const QLocale& locale)
{
    // name() keeps the territory that bcp47Name() leaves out when it is the likely one.
    const QString tag = locale.name().replace(QLatin1Char('_'), QLatin1Char('-'));
    auto model = m_models.constFind(tag);
    if (model == m_models.cend() || !model->isInstalled())
        return nullptr;
    auto& recognizer = m_recognizers[tag];
    if (!recognizer)
        recognizer = std::make_shared<PocketSphinxRecognizer>(*model);
    return recognizer;
}

} // namespace quenza

quenza::SpeechRecognizerProvider* quenzaMakePocketSphinxProvider(const QString& modelRoot)
{
    return new quenza::PocketSphinxRecognizerProvider(modelRoot);
}
