#include "panel/SessionVoice.h"

#include "core/Language.h"
#include "panel/AssignAndNotify.h"
#include "panel/TranslationViewModel.h"
#include "settings/SettingsStore.h"
#include "system/SpeechInputService.h"
#include "system/SpeechService.h"

#include <QLocale>
#include <QPointer>

#include <utility>

namespace quenza {

SessionVoice::SessionVoice(SpeechService& speech, SpeechInputService& speechInput, SettingsStore& settings,
                           const TranslationViewModel& session, TranscriptSink onTranscript, QObject* parent)
    : QObject(parent), m_speech(speech), m_speechInput(speechInput), m_settings(settings), m_session(session),
      m_onTranscript(std::move(onTranscript))
{
    connectDictation();
    m_isSpeaking = m_speech.isSpeaking();
    connect(&m_speech, &SpeechService::isSpeakingChanged, this,
            [this](bool speaking) { setSpeaking(speaking); });
}

SessionVoice::~SessionVoice()
{
    // The dictation service outlives the session; its callbacks hold this part weakly, but
    // detaching them keeps it from calling into a dead object's captures.
    m_speechInput.setOnPartial({});
    m_speechInput.setOnFinal({});
    m_speechInput.setOnStateChange({});
    m_speechInput.setOnError({});
    m_speechInput.setLocaleProvider([] { return QLocale(QStringLiteral("zh_CN")); });
}

void SessionVoice::setVoiceSettingsOpener(VoiceSettingsOpener opener)
{
    m_voiceSettingsOpener = std::move(opener);
}

void SessionVoice::setSpeaking(bool speaking)
{
    assignAndNotify(*this, m_isSpeaking, speaking, &SessionVoice::isSpeakingChanged);
}

void SessionVoice::setListening(bool listening)
{
    assignAndNotify(*this, m_isListening, listening, &SessionVoice::isListeningChanged);
}

void SessionVoice::setVoiceError(const std::optional<QString>& error)
{
    assignAndNotify(*this, m_voiceError, error, &SessionVoice::voiceErrorChanged);
}

void SessionVoice::setVoiceErrorOpensSettings(bool value)
{
    assignAndNotify(*this, m_voiceErrorOpensSettings, value, &SessionVoice::voiceErrorOpensSettingsChanged);
}

void SessionVoice::clearVoiceError()
{
    setVoiceError(std::nullopt);
    setVoiceErrorOpensSettings(false);
}

// Dictation

QString SessionVoice::voiceLocale() const
{
    switch (m_settings.defaultTargetLanguage().value()) {
    case Language::japanese:
        return QStringLiteral("ja-JP");
    case Language::english:
        return QStringLiteral("en-US");
    case Language::korean:
        return QStringLiteral("ko-KR");
    case Language::traditionalChinese:
        return QStringLiteral("zh-TW");
    case Language::cantonese:
        return QStringLiteral("zh-HK");
    default:
        return QStringLiteral("zh-CN");
    }
}

void SessionVoice::connectDictation()
{
    QPointer<SessionVoice> self(this);
    m_speechInput.setLocaleProvider(
        [self] { return QLocale(self ? self->voiceLocale() : QStringLiteral("zh-CN")); });
    m_speechInput.setOnStateChange([self](bool listening) {
        if (self)
            self->setListening(listening);
    });
    m_speechInput.setOnPartial([self](const QString& transcript) {
        if (self)
            self->applyTranscript(transcript, false);
    });
    m_speechInput.setOnFinal([self](const QString& transcript) {
        if (self)
            self->applyTranscript(transcript, true);
    });
    m_speechInput.setOnError([self](const QString& message) {
        if (!self)
            return;
        self->setListening(false);
        if (message.contains(QStringLiteral("dictation"), Qt::CaseInsensitive)) {
            self->setVoiceError(
                tr("语音输入需先开启系统「听写」：系统设置 ▸ 键盘 ▸ 听写。", "voice needs dictation"));
            self->setVoiceErrorOpensSettings(true);
        } else {
            self->setVoiceError(message);
            self->setVoiceErrorOpensSettings(false);
        }
    });
}

void SessionVoice::applyTranscript(const QString& transcript, bool final)
{
    if (m_onTranscript)
        m_onTranscript(m_voiceBase + transcript, final);
}

void SessionVoice::toggleVoice()
{
    setVoiceError(std::nullopt);
    if (!m_isListening)
        m_voiceBase = m_session.sourceText();
    if (m_speechInput.isListening())
        m_speechInput.stop();
    else
        m_speechInput.start();
}

void SessionVoice::openVoiceSettings()
{
    if (m_voiceSettingsOpener)
        m_voiceSettingsOpener();
}

// Read-aloud

std::optional<SessionVoice::SpeechTarget> SessionVoice::speechTarget() const
{
    const QString japanese = QStringLiteral("ja-JP");
    const QString& translated = m_session.translatedText();
    if (m_session.effectiveTarget() == Language::japanese && !translated.isEmpty())
        return SpeechTarget{translated, japanese};
    if (m_session.detectedSource() == Language::japanese && !m_session.sourceText().isEmpty())
        return SpeechTarget{m_session.sourceText(), japanese};
    if (translated.isEmpty())
        return std::nullopt;
    if (m_session.effectiveTarget() == Language::english)
        return SpeechTarget{translated, QStringLiteral("en-US")};
    return SpeechTarget{translated, QStringLiteral("zh-CN")};
}

void SessionVoice::speakCurrent()
{
    const std::optional<SpeechTarget> target = speechTarget();
    if (!target)
        return;
    // Only Japanese honours the chosen voice; the others get the best installed voice of their language.
    const QString voice = target->locale == u"ja-JP" ? m_settings.speechVoiceID() : QString();
    m_speech.speak(target->text, target->locale, voice, m_settings.speechRate());
}

void SessionVoice::stopSpeaking()
{
    m_speech.stopSpeaking();
}

} // namespace quenza
