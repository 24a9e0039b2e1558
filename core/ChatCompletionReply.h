#pragma once

#include "core/DecodingError.h"

#include <QJsonObject>
#include <QString>

#include <expected>

namespace quenza::ChatCompletionReply {

// The trimmed message content of the first choice of a whole (not streamed) reply. Kept apart
// from ChatCompletionJson, whose readers the fuzz build compiles with a clang that has no
// std::expected.
std::expected<QString, DecodingError> messageText(const QJsonObject& reply);

} // namespace quenza::ChatCompletionReply
