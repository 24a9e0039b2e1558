#pragma once

#include "system/SpeechEngine.h"

#include <QHash>
#include <QPromise>

#include <memory>
#include <vector>

namespace quenza {

// A speech engine with a settable voice list that records what it is asked to do; the test
// sends the state reports itself.
class FakeSpeechEngine : public SpeechEngine {
    Q_OBJECT

public:
    QList<Voice> voices;
    // Answers of voiceForLanguage, by language code.
    QHash<QString, Voice> platformVoices;
    QList<SpeechUtterance> spoken;
    int stopCount = 0;
    // While true, voice lists wait for releaseVoices() instead of arriving at once.
    bool holdVoices = false;
    mutable int listings = 0;

    // Every voice, whatever the language: the service does the filtering.
    QFuture<QList<Voice>> installedVoices(const QString&) const override;
    // Delivers the current voices to every list asked for while they were held.
    void releaseVoices();
    std::optional<Voice> voiceWithIdentifier(const QString& identifier) const override;
    std::optional<Voice> voiceForLanguage(const QString& language) const override;
    void speak(const SpeechUtterance& utterance) override { spoken.append(utterance); }
    void stopImmediately() override { ++stopCount; }

    void reportStart() { emit didStart(); }
    void reportFinish() { emit didFinish(); }
    void reportCancel() { emit didCancel(); }

private:
    mutable std::vector<std::unique_ptr<QPromise<QList<Voice>>>> m_heldLists;
};

} // namespace quenza
