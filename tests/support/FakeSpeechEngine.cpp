#include "support/FakeSpeechEngine.h"

namespace quenza {

std::optional<Voice> FakeSpeechEngine::voiceWithIdentifier(const QString& identifier) const
{
    for (const Voice& voice : voices) {
        if (voice.identifier == identifier)
            return voice;
    }
    return std::nullopt;
}

std::optional<Voice> FakeSpeechEngine::voiceForLanguage(const QString& language) const
{
    if (auto it = platformVoices.find(language); it != platformVoices.end())
        return *it;
    return std::nullopt;
}

} // namespace quenza
