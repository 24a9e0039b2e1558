#pragma once

#include "system/SpeechUtterance.h"
#include "system/Voice.h"

#include <QFuture>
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

    // The installed voices of a language, each once, in the order the platform lists them. May
    // include voices of other languages. Listing can take the platform a while, so the list arrives
    // later, made off the GUI thread where it is slow; nothing of it is kept once delivered.
    virtual QFuture<QList<Voice>> installedVoices(const QString& language) const = 0;
    // Found without listing every voice where the platform allows it.
    virtual std::optional<Voice> voiceWithIdentifier(const QString& identifier) const = 0;
    // The platform's own pick for a language code, found without listing; none lets the engine
    // choose for the utterance's language itself (or use its default voice).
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
