#include "app/LazySpeechEngine.h"

namespace quenza {

LazySpeechEngine::LazySpeechEngine(Factory factory, QObject* parent)
    : SpeechEngine(parent), m_factory(std::move(factory))
{
}

LazySpeechEngine::~LazySpeechEngine() = default;

SpeechEngine& LazySpeechEngine::engine() const
{
    if (!m_engine) {
        m_engine = m_factory();
        auto* self = const_cast<LazySpeechEngine*>(this);
        connect(m_engine.get(), &SpeechEngine::didStart, self, &SpeechEngine::didStart);
        connect(m_engine.get(), &SpeechEngine::didFinish, self, &SpeechEngine::didFinish);
        connect(m_engine.get(), &SpeechEngine::didCancel, self, &SpeechEngine::didCancel);
    }
    return *m_engine;
}

QFuture<QList<Voice>> LazySpeechEngine::installedVoices(const QString& language) const
{
    return engine().installedVoices(language);
}

std::optional<Voice> LazySpeechEngine::voiceWithIdentifier(const QString& identifier) const
{
    return engine().voiceWithIdentifier(identifier);
}

std::optional<Voice> LazySpeechEngine::voiceForLanguage(const QString& language) const
{
    return engine().voiceForLanguage(language);
}

void LazySpeechEngine::speak(const SpeechUtterance& utterance)
{
    engine().speak(utterance);
}

void LazySpeechEngine::stopImmediately()
{
    // Nothing speaks before the first use, so there is nothing to load for.
    if (m_engine)
        m_engine->stopImmediately();
}

} // namespace quenza
