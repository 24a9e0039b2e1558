#include "core/EventStreamDecoder.h"

#include "core/ChatCompletionJson.h"

#include <algorithm>

namespace quenza {

namespace {

QByteArrayView trimBlanks(QByteArrayView bytes)
{
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!bytes.isEmpty() && isBlank(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && isBlank(bytes.back()))
        bytes.chop(1);
    return bytes;
}

QString withoutLeadingSpace(const QString& text)
{
    const auto first = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
    return text.sliced(first - text.cbegin());
}

} // namespace

void EventStreamDecoder::append(QByteArrayView bytes)
{
    if (m_done || m_ended)
        return;
    compact();
    m_buffer.append(bytes);
}

void EventStreamDecoder::endOfInput()
{
    m_ended = true;
}

void EventStreamDecoder::compact()
{
    // Drop handed-out lines once they make up most of the buffer, so long streams stay linear.
    if (m_lineStart > 0 && m_lineStart * 2 >= m_buffer.size()) {
        m_buffer.remove(0, m_lineStart);
        m_scanned -= m_lineStart;
        m_lineStart = 0;
    }
}

bool EventStreamDecoder::skipByteOrderMark()
{
    if (m_startChecked)
        return true;
    static constexpr QByteArrayView mark("\xEF\xBB\xBF");
    if (!m_ended && m_buffer.size() < mark.size() && mark.startsWith(m_buffer))
        return false;
    if (m_buffer.startsWith(mark))
        m_lineStart = m_scanned = mark.size();
    m_startChecked = true;
    return true;
}

std::optional<QByteArrayView> EventStreamDecoder::nextLine()
{
    if (!skipByteOrderMark())
        return std::nullopt;
    const QByteArrayView buffer(m_buffer);
    const auto end =
        std::find_if(buffer.begin() + m_scanned, buffer.end(), [](char c) { return c == '\n' || c == '\r'; });
    if (end == buffer.end()) {
        m_scanned = buffer.size();
        if (buffer.size() - m_lineStart > m_maxLineBytes) {
            m_overlong = true;
            return std::nullopt;
        }
        if (!m_ended || m_lineStart == buffer.size())
            return std::nullopt;
        const QByteArrayView last = buffer.sliced(m_lineStart);
        m_lineStart = m_scanned = buffer.size();
        return last;
    }
    const qsizetype endIndex = end - buffer.begin();
    // A whole overlong line can arrive in one read; it is refused all the same.
    if (endIndex - m_lineStart > m_maxLineBytes) {
        m_overlong = true;
        return std::nullopt;
    }
    const QByteArrayView line = buffer.sliced(m_lineStart, endIndex - m_lineStart);
    m_lineStart = m_scanned = endIndex + 1;
    return line;
}

std::optional<EventStreamDecoder::Event> EventStreamDecoder::next()
{
    while (!m_done) {
        const std::optional<QByteArrayView> line = nextLine();
        if (m_overlong) {
            m_done = true;
            m_buffer.clear();
            m_lineStart = m_scanned = 0;
            Event event;
            event.lineTooLong = true;
            return event;
        }
        if (!line)
            return std::nullopt;
        if (auto event = interpret(*line))
            return event;
    }
    return std::nullopt;
}

std::optional<EventStreamDecoder::Event> EventStreamDecoder::interpret(QByteArrayView line)
{
    if (!line.startsWith("data:"))
        return std::nullopt;
    const QByteArrayView payload = trimBlanks(line.sliced(5));
    if (payload == "[DONE]") {
        m_done = m_complete = true;
        return std::nullopt;
    }
    const std::optional<QJsonObject> chunk = ChatCompletionJson::parseObject(payload);
    if (!chunk)
        return std::nullopt;
    if (std::optional<QString> message = ChatCompletionJson::serviceError(*chunk)) {
        m_done = true;
        Event event;
        event.serviceError = std::move(message);
        return event;
    }
    if (ChatCompletionJson::hasFinishReason(*chunk))
        m_complete = true;
    Event event;
    if (std::optional<QString> piece = ChatCompletionJson::delta(*chunk); piece && !piece->isEmpty()) {
        // Only white space so far: no piece, but the line's usage still counts.
        if (!m_yielded)
            *piece = withoutLeadingSpace(*piece);
        if (!piece->isEmpty()) {
            m_yielded = true;
            event.piece = std::move(piece);
        }
    }
    event.usage = ChatCompletionJson::usage(*chunk);
    if (!event.piece && !event.usage)
        return std::nullopt;
    return event;
}

std::optional<QString> EventStreamDecoder::parseDelta(QByteArrayView payload)
{
    const std::optional<QJsonObject> chunk = ChatCompletionJson::parseObject(payload);
    return chunk ? ChatCompletionJson::delta(*chunk) : std::nullopt;
}

} // namespace quenza
