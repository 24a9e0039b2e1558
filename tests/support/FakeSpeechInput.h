#pragma once

#include "support/FakeAudioInput.h"
#include "support/FakeDictationPermissions.h"
#include "support/FakeSpeechRecognizerProvider.h"
#include "system/SpeechInputService.h"

namespace quenza {

// The real dictation service over fake ports. "en-US" and "zh-CN" have a recognizer.
// Results posted by recognizer() reach the callbacks after one event-loop turn.
class FakeSpeechInput : public SpeechInputService {
    Q_OBJECT

public:
    explicit FakeSpeechInput(QObject* parent = nullptr);

    FakeDictationPermissions& permissions() { return *m_permissions; }
    FakeAudioInput& microphone() { return *m_microphone; }
    FakeSpeechRecognizerProvider& recognizers() { return *m_recognizers; }
    // The recognizer of a locale that has one.
    FakeSpeechRecognizer& recognizer(const QString& locale = QStringLiteral("zh-CN"))
    {
        return *m_recognizers->recognizers.value(locale);
    }

private:
    FakeSpeechInput(FakeDictationPermissions* permissions, FakeAudioInput* microphone,
                    std::shared_ptr<FakeSpeechRecognizerProvider> recognizers, QObject* parent);

    FakeDictationPermissions* m_permissions;
    FakeAudioInput* m_microphone;
    std::shared_ptr<FakeSpeechRecognizerProvider> m_recognizers;
};

} // namespace quenza
