#pragma once

#include "core/EventStreamDecoder.h"
#include "core/NetworkCall.h"
#include "core/TokenUsage.h"
#include "core/TranslationError.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

namespace quenza {

// One streamed translation in flight, made by TranslationEngine::translate(). The pieces,
// concatenated in order, are the translation. Every callback runs on the network manager's
// thread; the translation id comes before any piece. The usage comes once, the last one the
// service sent, just before the end. It ends exactly once through onFinished (no error: success).
// Destroying or cancelling the handle aborts the request, and after that no callback runs; a
// callback may destroy or cancel the handle. A server that answers with one whole JSON reply
// instead of events gives its translation as one piece.
class TranslationStream : public QObject {
    Q_OBJECT

public:
    struct Callbacks {
        std::function<void(const QString& piece)> onPiece;
        std::function<void(const TokenUsage& usage)> onUsage;
        std::function<void(const QString& translationId)> onTranslationId;
        std::function<void(const std::optional<TranslationError>& error)> onFinished;
    };

    TranslationStream(QNetworkAccessManager& network, const QNetworkRequest& request, const QByteArray& body,
                      NetworkCall::Options options, Callbacks callbacks);
    ~TranslationStream() override;

    // How long the body of an error status is awaited for the service's message in it.
    static constexpr std::chrono::milliseconds errorBodyWait{1000};
    static constexpr qsizetype maxErrorBodyBytes = 64 * 1024;

    void start();
    void cancel();
    bool isRunning() const { return m_running; }

private:
    // What the body is read as: server-sent events, one JSON chat completion, or the body of an
    // error status.
    enum class BodyKind { events, wholeReply, errorReply };

    NetworkCall::Handlers handlers();
    void onHead(const NetworkCall::Head& head);
    void onData(QByteArrayView bytes);
    void onCallFinished(const NetworkCall::Result& result);
    // Hands out every complete line; returns false when the stream ended or was cancelled meanwhile.
    bool drainEvents();
    void finishEvents();
    void finishWholeReply();
    void finish(const std::optional<TranslationError>& error);

    Callbacks m_callbacks;
    EventStreamDecoder m_decoder;
    NetworkCall m_call;
    QTimer m_errorBodyTimer;
    BodyKind m_bodyKind = BodyKind::events;
    QByteArray m_body; // a whole reply or an error body, until it has arrived
    int m_errorStatus = 0;
    bool m_headSeen = false; // a successful head: a failure after it broke the reply off
    bool m_yieldedWholeReply = false;
    // Servers that repeat the usage on every chunk would otherwise count one request many times.
    std::optional<TokenUsage> m_usage;
    bool m_running = false;
};

} // namespace quenza
