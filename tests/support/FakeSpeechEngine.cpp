#include "support/FakeSpeechEngine.h"

#include <utility>

namespace quenza {

QFuture<QList<Voice>> FakeSpeechEngine::installedVoices(const QString&) const
{
    ++listings;
    auto promise = std::make_unique<QPromise<QList<Voice>>>();
    promise->start();
    QFuture<QList<Voice>> future = promise->future();
    if (holdVoices) {
        m_heldLists.push_back(std::move(promise));
    } else {
        promise->addResult(voices);
        promise->finish();
    }
    return future;
}

void FakeSpeechEngine::releaseVoices()
{
    for (auto& promise : std::exchange(m_heldLists, {})) {
        promise->addResult(voices);
        promise->finish();
    }
}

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
