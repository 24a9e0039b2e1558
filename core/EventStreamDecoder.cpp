#include "core/EventStreamDecoder.h"

#include "core/JsonValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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

std::optional<QJsonObject> parseObject(QByteArrayView payload)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(payload.toByteArray(), &error);
    // Qt rejects a whole document for one bad byte sequence; the text around it is still worth
    // having, with replacement characters in place of what cannot be read.
    if (error.error == QJsonParseError::IllegalUTF8String)
        document = QJsonDocument::fromJson(QString::fromUtf8(payload).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// {"error": {"message": "..."}} (llama.cpp, vLLM, LiteLLM) or {"error": "..."} (TGI); "error"
// null or false is no error.
std::optional<QString> serviceErrorOf(const QJsonObject& chunk)
{
    const QJsonValue error = chunk.value(QStringLiteral("error"));
    if (error.isUndefined() || error.isNull() || error == QJsonValue(false))
        return std::nullopt;
    std::optional<QString> message;
    if (error.isObject()) {
        const QJsonObject object = error.toObject();
        message = JsonValues::flexString(object.value(QStringLiteral("message")));
        if (!message || message->trimmed().isEmpty())
            message = JsonValues::flexString(object.value(QStringLiteral("type")));
    } else {
        message = JsonValues::flexString(error);
    }
    if (message && !message->trimmed().isEmpty())
        return message->trimmed();
    // Nothing readable: the error as the service wrote it.
    const QJsonDocument document =
        error.isObject() ? QJsonDocument(error.toObject()) : QJsonDocument(QJsonArray{error});
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

// {"choices": [{"delta": {"content": ...}}, ...]}: every choice must be an object and every
// delta an object or null, else the chunk does not decode at all.
std::optional<QString> deltaOf(const QJsonObject& chunk)
{
    const QJsonValue choices = chunk.value(QStringLiteral("choices"));
    if (!choices.isArray())
        return std::nullopt;
    const QJsonArray array = choices.toArray();
    for (const QJsonValue& choice : array) {
        if (!choice.isObject())
            return std::nullopt;
        const QJsonValue delta = choice.toObject().value(QStringLiteral("delta"));
        if (!delta.isUndefined() && !delta.isNull() && !delta.isObject())
            return std::nullopt;
    }
    if (array.isEmpty())
        return std::nullopt;
    const QJsonValue delta = array.first().toObject().value(QStringLiteral("delta"));
    if (!delta.isObject())
        return std::nullopt;
    return JsonValues::flexString(delta.toObject().value(QStringLiteral("content")));
}

// {"usage": {"prompt_tokens": n, "completion_tokens": m}}: both counts needed.
std::optional<TokenUsage> usageOf(const QJsonObject& chunk)
{
    const QJsonValue usage = chunk.value(QStringLiteral("usage"));
    if (!usage.isObject())
        return std::nullopt;
    const QJsonObject counts = usage.toObject();
    const QJsonValue promptValue = counts.value(QStringLiteral("prompt_tokens"));
    const QJsonValue completionValue = counts.value(QStringLiteral("completion_tokens"));
    const auto prompt = JsonValues::integer(promptValue);
    const auto completion = JsonValues::integer(completionValue);
    // A count of the wrong type spoils the whole usage object.
    const auto wrongType = [](const QJsonValue& value, const std::optional<qint64>& parsed) {
        return !value.isUndefined() && !value.isNull() && !parsed;
    };
    if (wrongType(promptValue, prompt) || wrongType(completionValue, completion) || !prompt || !completion)
        return std::nullopt;
    return TokenUsage{*prompt, *completion};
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
        m_done = true;
        return std::nullopt;
    }
    const std::optional<QJsonObject> chunk = parseObject(payload);
    if (!chunk)
        return std::nullopt;
    if (std::optional<QString> message = serviceErrorOf(*chunk)) {
        m_done = true;
        Event event;
        event.serviceError = std::move(message);
        return event;
    }
    Event event;
    if (std::optional<QString> piece = deltaOf(*chunk); piece && !piece->isEmpty()) {
        if (!m_yielded) {
            *piece = withoutLeadingSpace(*piece);
            if (piece->isEmpty())
                return std::nullopt;
        }
        m_yielded = true;
        event.piece = std::move(piece);
    }
    event.usage = usageOf(*chunk);
    if (!event.piece && !event.usage)
        return std::nullopt;
    return event;
}

std::optional<QString> EventStreamDecoder::parseDelta(QByteArrayView payload)
{
    const std::optional<QJsonObject> chunk = parseObject(payload);
    return chunk ? deltaOf(*chunk) : std::nullopt;
}

} // namespace quenza
