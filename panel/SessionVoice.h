#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace quenza {

class SettingsStore;
class SpeechInputService;
class SpeechService;
class TranslationViewModel;

// Read-aloud and dictation of the translation session: what is read and with which voice, the
// microphone's state and its errors, and the dictated text written into the source.
class SessionVoice : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isSpeaking READ isSpeaking NOTIFY isSpeakingChanged)
    Q_PROPERTY(bool isListening READ isListening NOTIFY isListeningChanged)
    Q_PROPERTY(std::optional<QString> voiceError READ voiceError NOTIFY voiceErrorChanged)
    Q_PROPERTY(
        bool voiceErrorOpensSettings READ voiceErrorOpensSettings NOTIFY voiceErrorOpensSettingsChanged)

public:
    // A text to read aloud and the locale of the voice to read it with.
    struct SpeechTarget {
        QString text;
        QString locale;
        friend bool operator==(const SpeechTarget&, const SpeechTarget&) = default;
    };

    // Receives the whole dictated source text; `final` once the recognizer has finished.
    using TranscriptSink = std::function<void(const QString& text, bool final)>;
    // Opens the desktop's settings of dictation.
    using VoiceSettingsOpener = std::function<void()>;

    // Connects the dictation callbacks and follows the speaking state. `session` is read for
    // the texts and languages; it outlives this part.
    SessionVoice(SpeechService& speech, SpeechInputService& speechInput, SettingsStore& settings,
                 const TranslationViewModel& session, TranscriptSink onTranscript, QObject* parent = nullptr);
    ~SessionVoice() override;

    // A missing opener is skipped.
    void setVoiceSettingsOpener(VoiceSettingsOpener opener);

    bool isSpeaking() const { return m_isSpeaking; }
    bool isListening() const { return m_isListening; }
    const std::optional<QString>& voiceError() const { return m_voiceError; }
    bool voiceErrorOpensSettings() const { return m_voiceErrorOpensSettings; }

    void toggleVoice();
    void openVoiceSettings();
    std::optional<SpeechTarget> speechTarget() const;
    void speakCurrent();
    // At once, wherever the reading is.
    void stopSpeaking();
    // A new session starts without the previous one's dictation error.
    void clearVoiceError();
    // The dictation locale for my language.
    QString voiceLocale() const;

signals:
    void isSpeakingChanged();
    void isListeningChanged();
    void voiceErrorChanged();
    void voiceErrorOpensSettingsChanged();
    // After any of the signals above.
    void changed();

private:
    void connectDictation();
    void applyTranscript(const QString& transcript, bool final);
    void setSpeaking(bool speaking);
    void setListening(bool listening);
    void setVoiceError(const std::optional<QString>& error);
    void setVoiceErrorOpensSettings(bool value);

    SpeechService& m_speech;
    SpeechInputService& m_speechInput;
    SettingsStore& m_settings;
    const TranslationViewModel& m_session;
    TranscriptSink m_onTranscript;
    VoiceSettingsOpener m_voiceSettingsOpener;

    bool m_isSpeaking = false;
    bool m_isListening = false;
    std::optional<QString> m_voiceError;
    bool m_voiceErrorOpensSettings = false;
    // The source text when dictation started; transcripts are appended to it.
    QString m_voiceBase;
};

} // namespace quenza
