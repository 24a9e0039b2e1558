#pragma once

#include "system/SpeechUtterance.h"
#include "system/Voice.h"

#include <QList>
#include <QObject>

#include <optional>

namespace quenza {

// The platform speech synthesizer. Lives on the GUI thread; reports the progress of
// utterances through its signals.
class SpeechEngine : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The installed voices of a language, in the order the platform lists them. May include
    // voices of other languages: listing every voice can take the platform seconds.
    virtual QList<Voice> installedVoices(const QString& language) const = 0;
    virtual std::optional<Voice> voiceWithIdentifier(const QString& identifier) const = 0;
    // The platform's own pick for a language code; none lets the engine use its default voice.
    virtual std::optional<Voice> voiceForLanguage(const QString& language) const = 0;

    virtual void speak(const SpeechUtterance& utterance) = 0;
    // Stops at once, mid-word.
    virtual void stopImmediately() = 0;

signals:
    void didStart();
    void didFinish();
    void didCancel();
};

} // namespace quenza
