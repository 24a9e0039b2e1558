#include "core/TranslationStream.h"

#include "core/SafeInvoke.h"

#include <QPointer>

#include <utility>

namespace quenza {

TranslationStream::TranslationStream(QNetworkAccessManager& network, const QNetworkRequest& request,
                                     const QByteArray& body, NetworkCall::Options options,
                                     Callbacks callbacks)
    : m_callbacks(std::move(callbacks)),
      m_call(network, request, QByteArrayLiteral("POST"), body, std::move(options), handlers())
{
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
    m_call.cancel();
}

void TranslationStream::onHead(const NetworkCall::Head& head)
{
    if (!head.status) {
        finish(TranslationError::invalidResponse());
        return;
    }
    if (*head.status < 200 || *head.status > 299) {
        finish(TranslationError::http(*head.status));
        return;
    }
    const QString translationId = QString::fromUtf8(head.header("X-Translation-Id"));
    if (!translationId.isEmpty())
        safeInvoke(m_callbacks.onTranslationId, translationId);
}

void TranslationStream::onData(QByteArrayView bytes)
{
    m_decoder.append(bytes);
    if (drainEvents() && m_decoder.isDone())
        finish(std::nullopt);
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
    if (!result) {
        finish(TranslationError::from(result.error().code, result.error().description));
        return;
    }
    m_decoder.endOfInput();
    if (drainEvents())
        finish(std::nullopt);
}

void TranslationStream::finish(const std::optional<TranslationError>& error)
{
    if (!m_running)
        return;
    m_call.cancel();
    if (m_usage && m_callbacks.onUsage) {
        const QPointer<TranslationStream> alive(this);
        safeInvoke(m_callbacks.onUsage, *std::exchange(m_usage, std::nullopt));
        if (!alive || !m_running)
            return;
    }
    m_running = false;
    std::optional<TranslationError> outcome = error;
    if (!outcome && !m_decoder.hasYielded())
        outcome = TranslationError::emptyResponse();
    safeInvoke(m_callbacks.onFinished, outcome);
}

} // namespace quenza
