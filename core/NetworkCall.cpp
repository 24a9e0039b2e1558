#include "core/NetworkCall.h"

#include "core/SafeInvoke.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>

#include <algorithm>

namespace quenza {

namespace {

// Failures of the connection itself, as opposed to an HTTP status that Qt also reports as an error.
bool isTransportFailure(QNetworkReply::NetworkError code)
{
    return (code > QNetworkReply::NoError && code < QNetworkReply::ContentAccessDenied) ||
           code == QNetworkReply::ProtocolUnknownError || code == QNetworkReply::ProtocolFailure;
}

QString timedOutDescription()
{
    // Qt's own text for the same failure, so Qt's translations apply to it.
    static const char* const context = "QAbstractSocket";
    static const char* const text = "Socket operation timed out";
    return QCoreApplication::translate(context, text);
}

} // namespace

QString NetworkCall::responseTooLargeText()
{
    return QCoreApplication::translate("NetworkCall", "响应过大", "error: response too large");
}

QByteArray NetworkCall::Head::header(QByteArrayView name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

NetworkCall::NetworkCall(QNetworkAccessManager& network, const QNetworkRequest& request,
                         const QByteArray& verb, const QByteArray& body, Options options, Handlers handlers)
    : m_network(network), m_request(request), m_verb(verb), m_body(body), m_options(std::move(options)),
      m_handlers(std::move(handlers))
{
    // A bearer token must not follow a redirect to another host.
    if (m_request.hasRawHeader(QByteArrayLiteral("Authorization")))
        m_request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                               QNetworkRequest::SameOriginRedirectPolicy);
    m_idleTimer.setSingleShot(true);
    m_retryTimer.setSingleShot(true);
    m_sliceTimer.setSingleShot(true);
    connect(&m_idleTimer, &QTimer::timeout, this, &NetworkCall::onIdleTimeout);
    connect(&m_retryTimer, &QTimer::timeout, this, &NetworkCall::send);
    connect(&m_sliceTimer, &QTimer::timeout, this, &NetworkCall::deliverSlice);
}

NetworkCall::~NetworkCall()
{
    cancel();
}

void NetworkCall::start()
{
    if (m_active || m_attempt > 0)
        return;
    m_active = true;
    send();
}

void NetworkCall::cancel()
{
    m_active = false;
    m_idleTimer.stop();
    m_retryTimer.stop();
    m_sliceTimer.stop();
    detachReply();
}

void NetworkCall::send()
{
    if (!m_active)
        return;
    ++m_attempt;
    m_headDelivered = false;
    m_streamedBytes = 0;
    // Always with the body, even an empty one: a POST then states its length, which some front
    // ends demand (they answer 411 to a POST without Content-Length).
    if (m_verb == "GET")
        m_reply = m_network.get(m_request);
    else
        m_reply = m_network.sendCustomRequest(m_request, m_verb, m_body);
    QNetworkReply* reply = m_reply;
    if (streaming())
        reply->setReadBufferSize(4 * streamSliceBytes);
    connect(reply, &QNetworkReply::metaDataChanged, this, &NetworkCall::onMetaDataChanged);
    connect(reply, &QNetworkReply::readyRead, this, &NetworkCall::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &NetworkCall::onReplyFinished);
    connect(reply, &QNetworkReply::uploadProgress, this, &NetworkCall::restartIdleTimer);
    connect(reply, &QNetworkReply::downloadProgress, this, &NetworkCall::restartIdleTimer);
    restartIdleTimer();
}

void NetworkCall::detachReply()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    // Qt fails a reply of an error status on its own; aborting it as well makes Qt report the
    // second failure as an internal problem. Deleting it closes its request all the same.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!reply->isFinished() && status < 400)
        reply->abort();
    reply->deleteLater();
}

void NetworkCall::restartIdleTimer()
{
    if (m_active && m_reply)
        m_idleTimer.start(m_options.idleTimeout);
}

NetworkCall::Head NetworkCall::headOf(const QNetworkReply& reply) const
{
    Head head;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        head.status = status.toInt();
    head.headers = reply.rawHeaderPairs();
    return head;
}

bool NetworkCall::deliverHead()
{
    if (m_headDelivered || !m_reply)
        return m_active;
    m_headDelivered = true;
    if (!m_handlers.onHead)
        return m_active;
    const QPointer<NetworkCall> alive(this);
    safeInvoke(m_handlers.onHead, headOf(*m_reply));
    return alive && m_active;
}

void NetworkCall::onMetaDataChanged()
{
    restartIdleTimer();
    if (!streaming() || !m_reply)
        return;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A redirect that Qt follows is not the head of the final reply.
    if (status.isValid() && (status.toInt() < 300 || status.toInt() >= 400))
        deliverHead();
}

bool NetworkCall::failIfTooLarge()
{
    if (!m_reply || m_reply->bytesAvailable() <= m_options.maxBodyBytes)
        return false;
    failTooLarge();
    return true;
}

void NetworkCall::failTooLarge()
{
    detachReply();
    finish(std::unexpected(Failure{QNetworkReply::UnknownContentError, responseTooLargeText()}));
}

bool NetworkCall::deliverData(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return m_active;
    m_streamedBytes += bytes.size();
    if (m_streamedBytes > m_options.maxBodyBytes) {
        failTooLarge();
        return false;
    }
    const QPointer<NetworkCall> alive(this);
    safeInvoke(m_handlers.onData, QByteArrayView(bytes));
    return alive && m_active;
}

void NetworkCall::onReadyRead()
{
    restartIdleTimer();
    if (!m_reply)
        return;
    if (!streaming()) {
        failIfTooLarge();
        return;
    }
    if (!deliverHead())
        return;
    deliverSlice();
}

void NetworkCall::deliverSlice()
{
    if (!m_reply)
        return;
    // Qt sizes a read's buffer to the most it asked for: asking only for what is there keeps a
    // small event from costing a whole slice's allocation.
    if (!deliverData(m_reply->read(std::min<qint64>(m_reply->bytesAvailable(), streamSliceBytes))) || !m_reply)
        return;
    if (m_reply->bytesAvailable() > 0)
        m_sliceTimer.start(0);
    else if (m_reply->isFinished())
        onReplyFinished();
}

void NetworkCall::onReplyFinished()
{
    m_idleTimer.stop();
    if (!m_reply)
        return;
    // The body still buffered comes first; the last slice ends the call.
    if (streaming() && m_headDelivered && m_reply->bytesAvailable() > 0) {
        m_sliceTimer.start(0);
        return;
    }
    const QNetworkReply::NetworkError code = m_reply->error();
    if (isTransportFailure(code)) {
        const QString description = m_reply->errorString();
        detachReply();
        fail(code, description);
        return;
    }
    if (!streaming() && failIfTooLarge())
        return;
    if (streaming()) {
        if (!deliverHead())
            return;
        if (m_reply && m_reply->bytesAvailable() > 0) {
            m_sliceTimer.start(0);
            return;
        }
    }
    Response response{headOf(*m_reply), streaming() ? QByteArray() : m_reply->readAll()};
    detachReply();
    finish(response);
}

void NetworkCall::onIdleTimeout()
{
    detachReply();
    fail(QNetworkReply::TimeoutError, timedOutDescription());
}

void NetworkCall::fail(QNetworkReply::NetworkError code, const QString& description)
{
    const bool retryable = m_options.isRetryable && m_options.isRetryable(code);
    if (retryable && m_attempt == 1 && (m_options.retryAfterHead || !m_headDelivered)) {
        m_retryTimer.start(m_options.retryDelay);
        return;
    }
    finish(std::unexpected(Failure{code, description}));
}

void NetworkCall::finish(const Result& result)
{
    if (!m_active)
        return;
    m_active = false;
    m_idleTimer.stop();
    m_retryTimer.stop();
    m_sliceTimer.stop();
    safeInvoke(m_handlers.onFinished, result);
}

} // namespace quenza
