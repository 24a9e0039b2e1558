#pragma once

#include "core/TokenUsage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace quenza {

// Reads a server-sent event stream of chat-completion chunks: bytes go in as they arrive, and
// each complete line comes out as the text piece and the token usage it carries. Lines end with
// "\n", "\r\n" or "\r"; a line is decoded only once it is complete, so a UTF-8 character split
// across network reads stays whole. A byte-order mark at the very start is skipped. An error
// object from the service, or a line longer than `maxLineBytes`, ends the stream with an error.
class EventStreamDecoder {
public:
    // Far above any real event; a translation of a long document in one event still fits.
    static constexpr qsizetype defaultMaxLineBytes = 32 * 1024 * 1024;

    struct Event {
        std::optional<QString> piece;
        std::optional<TokenUsage> usage;
        // Either is set on the last event only. The message of an error object the service sent:
        std::optional<QString> serviceError;
        // A line longer than the limit; the reading stopped there.
        bool lineTooLong = false;
    };

    explicit EventStreamDecoder(qsizetype maxLineBytes = defaultMaxLineBytes) : m_maxLineBytes(maxLineBytes) {}

    void append(QByteArrayView bytes);
    // The unterminated last line becomes complete (the body has ended).
    void endOfInput();

    // The next line that carries something; none when no complete line is left, "[DONE]" was read
    // or an error event was handed out.
    std::optional<Event> next();

    bool isDone() const { return m_done; }
    bool hasYielded() const { return m_yielded; }
    // The service marked the reply as whole: "[DONE]" or a choice's finish_reason was read.
    // A body that ends without either was cut short.
    bool isComplete() const { return m_complete; }

    // The delta content of the first choice of one event payload, when the payload has that shape.
    static std::optional<QString> parseDelta(QByteArrayView payload);

private:
    std::optional<QByteArrayView> nextLine();
    std::optional<Event> interpret(QByteArrayView line);
    void compact();
    // False while the first bytes could still be the start of a byte-order mark.
    bool skipByteOrderMark();

    qsizetype m_maxLineBytes;
    QByteArray m_buffer;
    qsizetype m_lineStart = 0; // first byte not yet handed out as a line
    qsizetype m_scanned = 0;   // bytes before this hold no line end past m_lineStart
    bool m_ended = false;
    bool m_startChecked = false;
    bool m_done = false;
    bool m_overlong = false;
    bool m_yielded = false;
    bool m_complete = false;
};

} // namespace quenza
