#include "core/ChatCompletionReply.h"

#include "core/JsonValues.h"

#include <QJsonArray>
#include <QJsonValue>

namespace quenza::ChatCompletionReply {

// {"choices": [{"message": {"content": ...}}, ...]}
std::expected<QString, DecodingError> messageText(const QJsonObject& reply)
{
    const QJsonValue choices = reply.value(QStringLiteral("choices"));
    if (!choices.isArray())
        return std::unexpected(DecodingError{QStringLiteral("the reply has no \"choices\" array")});
    std::optional<QString> first;
    bool isFirst = true;
    for (const QJsonValue& choice : choices.toArray()) {
        const QJsonValue message = choice.toObject().value(QStringLiteral("message"));
        if (!choice.isObject() || !message.isObject())
            return std::unexpected(DecodingError{QStringLiteral("a choice has no \"message\" object")});
        if (isFirst)
            first = JsonValues::flexString(message.toObject().value(QStringLiteral("content")));
        isFirst = false;
    }
    return first.value_or(QString()).trimmed();
}

} // namespace quenza::ChatCompletionReply
