#pragma once

#include "system/SpeechEngine.h"

#include <QHash>
#include <QTextToSpeech>
#include <QVoice>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace quenza {

// The speech engine on Qt TextToSpeech, the fallback where speech-dispatcher is missing (flite).
// Voices are named "engine:name"; every voice has the default quality.
class QtSpeechEngine : public SpeechEngine {
    Q_OBJECT

public:
    // `engines` in order of preference; by default every installed one, speech-dispatcher first.
    explicit QtSpeechEngine(QStringList engines = {}, QObject* parent = nullptr);
    ~QtSpeechEngine() override;

    // Listed on the GUI thread (Qt's engines live there); the list comes as a finished future.
    QFuture<QList<Voice>> installedVoices(const QString& language) const override;
    std::optional<Voice> voiceWithIdentifier(const QString& identifier) const override;
    std::optional<Voice> voiceForLanguage(const QString& language) const override;
    void speak(const SpeechUtterance& utterance) override;
    void stopImmediately() override;

    // The name of the voice the last utterance was given to, as the engine reports it.
    QString lastVoiceName() const { return m_lastVoiceName; }

    // The BCP-47 tag of a voice's locale ("ja-JP"). Locales Qt cannot parse come back as the C
    // locale; the voice's name then tells the language, or the tag is "und".
    static QString languageTag(const QLocale& locale, const QString& voiceName);
    // Qt's rate (-1 to 1) from the 0-to-1 scale.
    static double qtRate(double rate);
    // What the voice is given to read: its kana reading for Japanese.
    static QString spokenText(const QString& text, const QString& language);

private:
    struct InstalledVoice {
        Voice voice;
        QVoice qtVoice;
    };
    struct Backend {
        QString name;
        std::unique_ptr<QTextToSpeech> tts;
        // What the engine starts with: an utterance without a voice goes back to it.
        QLocale defaultLocale;
        QVoice defaultVoice;
        bool cancelling = false;
        bool speaking = false;
        // A text to say once the interrupted speech has reported its end: Qt's flite engine
        // crashes when a new say() overlaps the teardown of the stopped one.
        std::optional<QString> pendingText;
        // Each locale's voices, listed once: speech-dispatcher sends its whole voice list for
        // every query.
        std::optional<QList<QLocale>> locales;
        std::map<QString, QList<InstalledVoice>> voicesByLocale;
    };
    struct Found {
        Backend* backend;
        const InstalledVoice* voice;
    };

    const QList<QLocale>& locales(Backend& backend) const;
    const QList<InstalledVoice>& voicesOf(Backend& backend, const QLocale& locale) const;
    // The locales whose voices may be of `language`: its own, and the C locale.
    QList<QLocale> candidateLocales(Backend& backend, const QString& language) const;
    std::optional<Found> find(const QString& identifier, bool listEverything) const;
    void onStateChanged(Backend& backend, QTextToSpeech::State state);

    std::vector<std::unique_ptr<Backend>> m_backends;
    QString m_lastVoiceName;
};

} // namespace quenza
