#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <expected>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace quenza {

// One HTTP exchange on the shared network manager, as a cancellable handle: an idle time-out
// (restarted whenever bytes move), an optional single retry after a delay, and callbacks on the
// manager's thread. Destroying or cancelling the handle aborts the request, and after that no
// callback runs. A callback may destroy or cancel the handle.
class NetworkCall : public QObject {
    Q_OBJECT

public:
    struct Head {
        std::optional<int> status; // none: the reply is not an HTTP reply
        QList<QNetworkReply::RawHeaderPair> headers;

        QByteArray header(QByteArrayView name) const; // case-insensitive; empty when absent
    };
    struct Response {
        Head head;
        QByteArray body; // empty in streaming mode: the body went to onData
    };
    struct Failure {
        QNetworkReply::NetworkError code;
        QString description;
    };
    using Result = std::expected<Response, Failure>;

    struct Options {
        std::chrono::milliseconds idleTimeout{60000};
        // Which failures get one more attempt; empty: none.
        std::function<bool(QNetworkReply::NetworkError)> isRetryable;
        std::chrono::milliseconds retryDelay{400};
        // false: once the head is in, a failure is final.
        bool retryAfterHead = true;
        // A reply body larger than this fails instead of filling the memory (or, streamed, the
        // receiver's memory and time).
        qsizetype maxBodyBytes = 32 * 1024 * 1024;
    };
    struct Handlers {
        // Streaming mode when either is set: the head as soon as it is in, then the body piece by piece.
        std::function<void(const Head&)> onHead;
        std::function<void(QByteArrayView)> onData;
        std::function<void(const Result&)> onFinished;
    };

    NetworkCall(QNetworkAccessManager& network, const QNetworkRequest& request, const QByteArray& verb,
                const QByteArray& body, Options options, Handlers handlers);
    ~NetworkCall() override;

    // A streamed body is handed on in pieces of at most this size, and Qt buffers about as much
    // again before it stops reading from the socket.
    static constexpr qsizetype streamSliceBytes = 256 * 1024;

    // The description of a reply that exceeds its size limit (a failure of kind UnknownContentError).
    static QString responseTooLargeText();

    void start();
    // Aborts the request; no callback runs afterwards.
    void cancel();
    bool isActive() const { return m_active; }

private:
    void send();
    void detachReply();
    void restartIdleTimer();
    void onMetaDataChanged();
    void onReadyRead();
    void onReplyFinished();
    // Hands on one slice of the buffered body and comes back for the rest after the event loop
    // has had a turn, so that a fast server cannot keep the thread busy for long.
    void deliverSlice();
    void onIdleTimeout();
    // Fails the call when the buffered body has grown past its limit; returns whether it did.
    bool failIfTooLarge();
    // Returns false when a handler ended the call.
    bool deliverHead();
    // Hands a streamed piece on, or fails the call when the body has grown past its limit;
    // returns false when the call ended.
    bool deliverData(const QByteArray& bytes);
    void failTooLarge();
    void fail(QNetworkReply::NetworkError code, const QString& description);
    void finish(const Result& result);
    bool streaming() const { return bool(m_handlers.onHead) || bool(m_handlers.onData); }
    Head headOf(const QNetworkReply& reply) const;

    QNetworkAccessManager& m_network;
    QNetworkRequest m_request;
    QByteArray m_verb;
    QByteArray m_body;
    Options m_options;
    Handlers m_handlers;
    QPointer<QNetworkReply> m_reply;
    QTimer m_idleTimer;
    QTimer m_retryTimer;
    QTimer m_sliceTimer;
    int m_attempt = 0;
    qsizetype m_streamedBytes = 0; // of the current attempt
    bool m_headDelivered = false;
    bool m_active = false;
};

} // namespace quenza
