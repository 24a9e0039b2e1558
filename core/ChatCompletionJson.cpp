#include "core/ChatCompletionJson.h"

#include "core/JsonValues.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace quenza {

std::optional<QJsonObject> ChatCompletionJson::parseObject(QByteArrayView payload)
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

std::optional<QString> ChatCompletionJson::serviceError(const QJsonObject& object)
{
    const QJsonValue error = object.value(QStringLiteral("error"));
    if (error.isUndefined() || error.isNull() || error == QJsonValue(false))
        return std::nullopt;
    std::optional<QString> message;
    if (error.isObject()) {
        const QJsonObject fields = error.toObject();
        message = JsonValues::flexString(fields.value(QStringLiteral("message")));
        if (!message || message->trimmed().isEmpty())
            message = JsonValues::flexString(fields.value(QStringLiteral("type")));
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

QString ChatCompletionJson::errorBodyMessage(QByteArrayView body)
{
    const std::optional<QJsonObject> object = parseObject(body);
    return object ? serviceError(*object).value_or(QString()) : QString();
}

// {"choices": [{"delta": {"content": ...}}, ...]}: every choice must be an object and every
// delta an object or null, else the chunk does not decode at all.
std::optional<QString> ChatCompletionJson::delta(const QJsonObject& chunk)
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

bool ChatCompletionJson::hasFinishReason(const QJsonObject& chunk)
{
    // Most servers send "finish_reason": null on every chunk before the last.
    const QJsonArray choices = chunk.value(QStringLiteral("choices")).toArray();
    return std::any_of(choices.begin(), choices.end(), [](const QJsonValue& choice) {
        const QJsonValue reason = choice.toObject().value(QStringLiteral("finish_reason"));
        return reason.isString() && !reason.toString().isEmpty();
    });
}

std::optional<TokenUsage> ChatCompletionJson::usage(const QJsonObject& object)
{
    const QJsonValue usage = object.value(QStringLiteral("usage"));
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

} // namespace quenza
