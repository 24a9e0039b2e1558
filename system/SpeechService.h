#pragma once

#include "system/SpeechEngine.h"
#include "system/Voice.h"

#include <QFuture>
#include <QList>
#include <QObject>

#include <memory>
#include <optional>

namespace quenza {

// Reads texts aloud and chooses the voice. One instance, shared by the panel, the
// settings window and the coordinator.
class SpeechService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isSpeaking READ isSpeaking NOTIFY isSpeakingChanged)

public:
    // The normal speaking rate, also the default of the rate preference.
    static constexpr double defaultRate = 0.5;

    explicit SpeechService(std::unique_ptr<SpeechEngine> synth, QObject* parent = nullptr);
    ~SpeechService() override;

    bool isSpeaking() const { return m_isSpeaking; }

    // The installed voices whose language tag equals `language` exactly, best quality first,
    // then by name; ties keep the platform's order. Arrives later: listing is slow.
    QFuture<QList<Voice>> voices(const QString& language) const;

    // Trims `text`; a blank text changes nothing. Otherwise stops the current speech at once
    // and speaks the text. An empty `preferredId` chooses the voice automatically, without
    // listing the voices: the platform's pick for the language, else the engine's own.
    void speak(const QString& text, const QString& language, const QString& preferredId, double rate);

    // Stops the synthesizer at once (callers use this instead of reaching into the engine).
    void stopSpeaking();

    SpeechEngine& synth() { return *m_synth; }

signals:
    void isSpeakingChanged(bool isSpeaking);

private:
    static QList<Voice> bestFirst(const QList<Voice>& installed, const QString& language);
    std::optional<Voice> voice(const QString& language, const QString& preferredId) const;
    void setSpeaking(bool speaking);

    bool m_isSpeaking = false;
    std::unique_ptr<SpeechEngine> m_synth;
};

} // namespace quenza
