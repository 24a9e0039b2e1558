#include "system/SpeechInputService.h"

#include "system/Log.h"

#include <QMetaObject>

#include <mutex>
#include <utility>

namespace quenza {

// Posts work to the service's thread; once the service is gone, posting does nothing.
struct SpeechInputService::Relay {
    std::mutex mutex;
    SpeechInputService* service = nullptr;

    template <typename Work> void post(Work work)
    {
        std::lock_guard lock(mutex);
        if (service)
            QMetaObject::invokeMethod(
                service, [s = service, work = std::move(work)] { work(*s); }, Qt::QueuedConnection);
    }
};

SpeechInputService::SpeechInputService(std::unique_ptr<DictationPermissions> permissions,
                                       std::unique_ptr<AudioInput> engine,
                                       std::shared_ptr<SpeechRecognizerProvider> recognizers, QObject* parent)
    : QObject(parent), m_localeProvider([] { return QLocale(QStringLiteral("zh-CN")); }),
      m_permissions(std::move(permissions)), m_engine(std::move(engine)),
      m_recognizers(std::move(recognizers)), m_relay(std::make_shared<Relay>())
{
    m_relay->service = this;
}

SpeechInputService::~SpeechInputService()
{
    {
        std::lock_guard lock(m_relay->mutex);
        m_relay->service = nullptr;
    }
    if (m_engine->isRunning())
        m_engine->stop();
    m_engine->removeTap();
    // Lets a running recognition finish instead of waiting for audio that never comes.
    if (m_request)
        m_request->endAudio();
}

void SpeechInputService::start()
{
    if (m_isListening)
        return;
    setListening(true);
    const quint64 attempt = ++m_startCount;
    requestAuth([this, attempt](bool granted) {
        // The answer of an earlier start(), stopped since: the newest answer decides.
        if (attempt != m_startCount)
            return;
        if (!granted) {
            reportError(tr("需要麦克风和语音识别权限"));
            setListening(false);
            return;
        }
        // Stopped while the permissions were asked: the microphone stays off.
        if (!m_isListening)
            return;
        beginSession();
    });
}

void SpeechInputService::requestAuth(std::function<void(bool)> completion)
{
    std::weak_ptr<Relay> relay = m_relay;
    m_permissions->requestSpeechRecognition([relay, completion](bool speechGranted) {
        if (auto r = relay.lock())
            r->post([relay, completion, speechGranted](SpeechInputService& service) {
                service.m_permissions->requestMicrophone([relay, completion, speechGranted](bool micGranted) {
                    if (auto r = relay.lock())
                        r->post([completion, granted = speechGranted && micGranted](SpeechInputService&) {
                            completion(granted);
                        });
                });
            });
    });
}

void SpeechInputService::beginSession()
{
    const QLocale locale = m_localeProvider ? m_localeProvider() : QLocale(QStringLiteral("zh-CN"));
    std::shared_ptr<SpeechRecognizer> recognizer = m_recognizers->recognizer(locale);
    if (!recognizer || !recognizer->isAvailable()) {
        reportError(tr("当前语言的语音识别暂不可用"));
        teardown();
        return;
    }
    m_recognizer = recognizer;
    auto request = std::make_shared<SpeechRecognitionRequest>();
    request->shouldReportPartialResults = true;
    if (recognizer->supportsOnDeviceRecognition())
        request->requiresOnDeviceRecognition = true;
    m_request = request;

    m_engine->removeTap();
    m_engine->installTap(tapBufferFrames, [request](const AudioBuffer& buffer) { request->append(buffer); });
    if (auto started = m_engine->start(); !started) {
        reportError(started.error());
        teardown();
        return;
    }

    std::weak_ptr<Relay> relay = m_relay;
    m_task = recognizer->recognitionTask(request, [relay](const SpeechRecognitionResult& result) {
        if (auto r = relay.lock())
            r->post([result](SpeechInputService& service) {
                service.deliver(result.text, result.isFinal, result.error);
            });
    });
    setListening(true);
}

void SpeechInputService::deliver(const std::optional<QString>& text, bool isFinal,
                                 const std::optional<QString>& error)
{
    if (text && !text->isEmpty()) {
        const auto& callback = isFinal ? m_onFinal : m_onPartial;
        if (callback)
            callback(*text);
    }
    if (error) {
        qCCritical(Log::translate(), "语音识别错误: %s", qUtf8Printable(*error));
        reportError(*error);
        teardown();
    } else if (isFinal) {
        teardown();
    }
}

void SpeechInputService::stop()
{
    if (!m_isListening)
        return;
    if (m_request)
        m_request->endAudio();
    m_engine->stop();
    m_engine->removeTap();
    setListening(false);
}

void SpeechInputService::teardown()
{
    if (m_engine->isRunning())
        m_engine->stop();
    m_engine->removeTap();
    // A recognition still running (its session was stopped before this one began) is left to
    // finish; ending its audio keeps it from waiting for buffers forever.
    if (m_request)
        m_request->endAudio();
    m_task.reset();
    m_request.reset();
    setListening(false);
}

void SpeechInputService::setListening(bool listening)
{
    if (m_isListening == listening)
        return;
    m_isListening = listening;
    if (m_onStateChange)
        m_onStateChange(listening);
    emit isListeningChanged(listening);
}

void SpeechInputService::reportError(const QString& message)
{
    if (m_onError)
        m_onError(message);
}

} // namespace quenza
