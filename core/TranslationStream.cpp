#include "core/TranslationStream.h"

#include "core/ChatCompletionJson.h"
#include "core/ChatCompletionReply.h"
#include "core/SafeInvoke.h"

#include <QPointer>

#include <utility>

namespace quenza {

namespace {

bool isJson(const QByteArray& contentType)
{
    const QByteArray mimeType = contentType.split(';').first().trimmed().toLower();
    return mimeType == "application/json";
}

} // namespace

TranslationStream::TranslationStream(QNetworkAccessManager& network, const QNetworkRequest& request,
                                     const QByteArray& body, NetworkCall::Options options,
                                     Callbacks callbacks)
    : m_callbacks(std::move(callbacks)),
      m_call(network, request, QByteArrayLiteral("POST"), body, std::move(options), handlers())
{
    m_errorBodyTimer.setSingleShot(true);
    connect(&m_errorBodyTimer, &QTimer::timeout, this,
            [this] { finish(TranslationError::http(m_errorStatus)); });
}

NetworkCall::Handlers TranslationStream::handlers()
{
    NetworkCall::Handlers handlers;
    handlers.onHead = [this](const NetworkCall::Head& head) { onHead(head); };
    handlers.onData = [this](QByteArrayView bytes) { onData(bytes); };
    handlers.onFinished = [this](const NetworkCall::Result& result) { onCallFinished(result); };
    return handlers;
}

TranslationStream::~TranslationStream()
{
    cancel();
}

void TranslationStream::start()
{
    if (m_running)
        return;
    m_running = true;
    m_call.start();
}

void TranslationStream::cancel()
{
    m_running = false;
    m_errorBodyTimer.stop();
    m_call.cancel();
}

void TranslationStream::onHead(const NetworkCall::Head& head)
{
    if (!head.status) {
        finish(TranslationError::invalidResponse());
        return;
    }
    if (*head.status < 200 || *head.status > 299) {
        // Its body may name the fault ("Incorrect API key"), if it comes soon.
        m_bodyKind = BodyKind::errorReply;
        m_errorStatus = *head.status;
        m_errorBodyTimer.start(errorBodyWait);
        return;
    }
    m_headSeen = true;
    // Some back-ends ignore "stream": true and send one whole chat completion.
    if (isJson(head.header("Content-Type")))
        m_bodyKind = BodyKind::wholeReply;
    const QString translationId = QString::fromUtf8(head.header("X-Translation-Id"));
    if (!translationId.isEmpty())
        safeInvoke(m_callbacks.onTranslationId, translationId);
}

void TranslationStream::onData(QByteArrayView bytes)
{
    switch (m_bodyKind) {
    case BodyKind::events:
        m_decoder.append(bytes);
        if (drainEvents() && m_decoder.isDone())
            finish(std::nullopt);
        return;
    case BodyKind::wholeReply:
        m_body.append(bytes);
        return;
    case BodyKind::errorReply:
        if (m_body.size() + bytes.size() > maxErrorBodyBytes) {
            finish(TranslationError::http(m_errorStatus));
            return;
        }
        m_body.append(bytes);
        return;
    }
}

bool TranslationStream::drainEvents()
{
    const QPointer<TranslationStream> alive(this);
    while (const std::optional<EventStreamDecoder::Event> event = m_decoder.next()) {
        if (event->piece && m_callbacks.onPiece) {
            safeInvoke(m_callbacks.onPiece, *event->piece);
            if (!alive || !m_running)
                return false;
        }
        if (event->usage)
            m_usage = event->usage;
        if (event->serviceError) {
            finish(TranslationError::service(*event->serviceError));
            return false;
        }
        if (event->lineTooLong) {
            finish(TranslationError::network(NetworkCall::responseTooLargeText()));
            return false;
        }
    }
    return true;
}

void TranslationStream::onCallFinished(const NetworkCall::Result& result)
{
    if (m_bodyKind == BodyKind::errorReply) {
        finish(TranslationError::http(m_errorStatus,
                                      result ? ChatCompletionJson::errorBodyMessage(m_body) : QString()));
        return;
    }
    if (!result) {
        TranslationError error = TranslationError::from(result.error().code, result.error().description);
        if (m_headSeen && error == TranslationError::cannotConnect())
            error = TranslationError::connectionLost();
        finish(error);
        return;
    }
    if (m_bodyKind == BodyKind::wholeReply)
        finishWholeReply();
    else
        finishEvents();
}

void TranslationStream::finishEvents()
{
    m_decoder.endOfInput();
    if (!drainEvents())
        return;
    // Text without an end marker: the reply was cut short, and a part must not pass for the whole.
    if (m_decoder.hasYielded() && !m_decoder.isComplete())
        finish(TranslationError::connectionLost());
    else
        finish(std::nullopt);
}

void TranslationStream::finishWholeReply()
{
    const std::optional<QJsonObject> reply = ChatCompletionJson::parseObject(std::exchange(m_body, {}));
    if (!reply) {
        finish(std::nullopt);
        return;
    }
    if (std::optional<QString> message = ChatCompletionJson::serviceError(*reply)) {
        finish(TranslationError::service(*message));
        return;
    }
    m_usage = ChatCompletionJson::usage(*reply);
    const std::expected<QString, DecodingError> text = ChatCompletionReply::messageText(*reply);
    if (text && !text->isEmpty()) {
        m_yieldedWholeReply = true;
        if (m_callbacks.onPiece) {
            const QPointer<TranslationStream> alive(this);
            safeInvoke(m_callbacks.onPiece, *text);
            if (!alive || !m_running)
                return;
        }
    }
    finish(std::nullopt);
}

void TranslationStream::finish(const std::optional<TranslationError>& error)
{
    if (!m_running)
        return;
    m_call.cancel();
    m_errorBodyTimer.stop();
    if (m_usage && m_callbacks.onUsage) {
        const QPointer<TranslationStream> alive(this);
        safeInvoke(m_callbacks.onUsage, *std::exchange(m_usage, std::nullopt));
        if (!alive || !m_running)
            return;
    }
    m_running = false;
    std::optional<TranslationError> outcome = error;
    if (!outcome && !m_decoder.hasYielded() && !m_yieldedWholeReply)
        outcome = TranslationError::emptyResponse();
    safeInvoke(m_callbacks.onFinished, outcome);
}

} // namespace quenza
