#pragma once

#include "system/SpeechEngine.h"

#include <QHash>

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

    // Every voice, whatever the language: the service does the filtering.
    QList<Voice> installedVoices(const QString&) const override { return voices; }
    std::optional<Voice> voiceWithIdentifier(const QString& identifier) const override;
    std::optional<Voice> voiceForLanguage(const QString& language) const override;
    void speak(const SpeechUtterance& utterance) override { spoken.append(utterance); }
    void stopImmediately() override { ++stopCount; }

    void reportStart() { emit didStart(); }
    void reportFinish() { emit didFinish(); }
    void reportCancel() { emit didCancel(); }
};

} // namespace quenza
