#pragma once

#include "system/AudioInput.h"
#include "system/DictationPermissions.h"
#include "system/SpeechRecognitionRequest.h"
#include "system/SpeechRecognitionTask.h"
#include "system/SpeechRecognizer.h"
#include "system/SpeechRecognizerProvider.h"

#include <QLocale>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quenza {

// Dictation: streams the microphone into a speech recognizer and reports transcripts,
// listening-state changes and errors through callbacks, all on the GUI thread.
class SpeechInputService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isListening READ isListening NOTIFY isListeningChanged)

public:
    static constexpr int tapBufferFrames = 1024;

    SpeechInputService(std::unique_ptr<DictationPermissions> permissions, std::unique_ptr<AudioInput> engine,
                       std::shared_ptr<SpeechRecognizerProvider> recognizers, QObject* parent = nullptr);
    ~SpeechInputService() override;

    // The recognition locale, asked when a session begins; "zh-CN" until replaced.
    void setLocaleProvider(std::function<QLocale()> provider) { m_localeProvider = std::move(provider); }
    // Each non-empty partial transcript of the session so far.
    void setOnPartial(std::function<void(const QString&)> callback) { m_onPartial = std::move(callback); }
    // The non-empty final transcript.
    void setOnFinal(std::function<void(const QString&)> callback) { m_onFinal = std::move(callback); }
    // Only when the listening state actually changes, with its new value.
    void setOnStateChange(std::function<void(bool)> callback) { m_onStateChange = std::move(callback); }
    // A user-visible error text; the listening state ends.
    void setOnError(std::function<void(const QString&)> callback) { m_onError = std::move(callback); }

    bool isListening() const { return m_isListening; }

    // Begins dictation and returns at once; nothing while listening.
    void start();
    // Ends the audio; the final transcript still arrives. Nothing while idle.
    void stop();

signals:
    void isListeningChanged(bool isListening);

private:
    struct Relay;

    void requestAuth(std::function<void(bool)> completion);
    void beginSession();
    void deliver(const std::optional<QString>& text, bool isFinal, const std::optional<QString>& error);
    void teardown();
    void setListening(bool listening);
    void reportError(const QString& message);

    std::function<QLocale()> m_localeProvider;
    std::function<void(const QString&)> m_onPartial;
    std::function<void(const QString&)> m_onFinal;
    std::function<void(bool)> m_onStateChange;
    std::function<void(const QString&)> m_onError;
    bool m_isListening = false;
    // Counts start() calls, so that only the newest permission answer begins a session.
    quint64 m_startCount = 0;
    std::unique_ptr<DictationPermissions> m_permissions;
    std::unique_ptr<AudioInput> m_engine;
    std::shared_ptr<SpeechRecognizerProvider> m_recognizers;
    std::shared_ptr<SpeechRecognitionRequest> m_request;
    std::shared_ptr<SpeechRecognitionTask> m_task;
    std::shared_ptr<SpeechRecognizer> m_recognizer;
    // Lets other threads reach this object on the GUI thread for as long as it exists.
    std::shared_ptr<Relay> m_relay;
};

} // namespace quenza
