#pragma once

#include "core/TokenUsage.h"

#include <QByteArrayView>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace quenza {

// The parts of chat-completions JSON the engine reads: streamed chunks, whole replies and the
// error objects services send in either.
namespace ChatCompletionJson {

// The payload as a JSON object; a bad UTF-8 sequence becomes a replacement character instead of
// spoiling the whole object.
std::optional<QJsonObject> parseObject(QByteArrayView payload);

// The message of {"error": {"message": "..."}} (llama.cpp, vLLM, LiteLLM, OpenAI) or
// {"error": "..."} (TGI); "error" null or false is no error.
std::optional<QString> serviceError(const QJsonObject& object);

// The message of the error object that makes up the body of an error status; empty when the
// body is something else.
QString errorBodyMessage(QByteArrayView body);

// The delta content of the first choice of a streamed chunk.
std::optional<QString> delta(const QJsonObject& chunk);

// Whether any choice of a streamed chunk names why the reply ended.
bool hasFinishReason(const QJsonObject& chunk);

// {"usage": {"prompt_tokens": n, "completion_tokens": m}}: both counts needed.
std::optional<TokenUsage> usage(const QJsonObject& object);

} // namespace ChatCompletionJson

} // namespace quenza
