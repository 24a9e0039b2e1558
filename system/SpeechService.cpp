#include "system/SpeechService.h"

#include <algorithm>
#include <utility>

namespace quenza {

SpeechService::SpeechService(std::unique_ptr<SpeechEngine> synth, QObject* parent)
    : QObject(parent), m_synth(std::move(synth))
{
    // State reports reach observers through the event loop, shortly after the engine sends them.
    connect(
        m_synth.get(), &SpeechEngine::didStart, this, [this] { setSpeaking(true); }, Qt::QueuedConnection);
    connect(
        m_synth.get(), &SpeechEngine::didFinish, this, [this] { setSpeaking(false); }, Qt::QueuedConnection);
    connect(
        m_synth.get(), &SpeechEngine::didCancel, this, [this] { setSpeaking(false); }, Qt::QueuedConnection);
}

SpeechService::~SpeechService() = default;

QList<Voice> SpeechService::bestFirst(const QList<Voice>& installed, const QString& language)
{
    struct Entry {
        Voice voice;
        QList<uint> key;
    };
    QList<Entry> entries;
    for (const Voice& voice : installed) {
        if (voice.language == language)
            entries.append({voice, voiceNameKey(voice.name)});
    }
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        if (a.voice.quality != b.voice.quality)
            return a.voice.quality > b.voice.quality;
        return a.key < b.key;
    });
    QList<Voice> result;
    result.reserve(entries.size());
    for (Entry& entry : entries)
        result.append(std::move(entry.voice));
    return result;
}

QFuture<QList<Voice>> SpeechService::voices(const QString& language) const
{
    return m_synth->installedVoices(language).then(
        [language](const QList<Voice>& installed) { return bestFirst(installed, language); });
}

std::optional<Voice> SpeechService::voice(const QString& language, const QString& preferredId) const
{
    if (!preferredId.isEmpty()) {
        if (auto preferred = m_synth->voiceWithIdentifier(preferredId))
            return preferred;
    }
    return m_synth->voiceForLanguage(language);
}

void SpeechService::speak(const QString& text, const QString& language, const QString& preferredId,
                          double rate)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    m_synth->stopImmediately();
    m_synth->speak({trimmed, language, voice(language, preferredId), static_cast<float>(rate)});
}

void SpeechService::stopSpeaking()
{
    m_synth->stopImmediately();
}

void SpeechService::setSpeaking(bool speaking)
{
    if (m_isSpeaking == speaking)
        return;
    m_isSpeaking = speaking;
    emit isSpeakingChanged(speaking);
}

} // namespace quenza
