#pragma once

#include "support/LocalHttpServer.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace quenza::test {

// The server-sent events of a chat-completions stream, as the service writes them.

// One event carrying a piece of the translation.
inline QByteArray pieceEvent(const QString& content)
{
    const QJsonObject delta{{QStringLiteral("content"), content}};
    const QJsonObject chunk{
        {QStringLiteral("choices"), QJsonArray{QJsonObject{{QStringLiteral("delta"), delta}}}}};
    return "data: " + QJsonDocument(chunk).toJson(QJsonDocument::Compact) + "\n\n";
}

// The closing event with the token counts and no choices.
inline QByteArray usageEvent(qint64 promptTokens, qint64 completionTokens)
{
    const QJsonObject usage{{QStringLiteral("prompt_tokens"), promptTokens},
                            {QStringLiteral("completion_tokens"), completionTokens}};
    const QJsonObject chunk{{QStringLiteral("choices"), QJsonArray()}, {QStringLiteral("usage"), usage}};
    return "data: " + QJsonDocument(chunk).toJson(QJsonDocument::Compact) + "\n\n";
}

inline QByteArray doneEvent()
{
    return "data: [DONE]\n\n";
}

// A streamed reply of the given pieces, sent one after another, then the end marker.
inline LocalHttpServer::Reply streamReply(const QStringList& pieces)
{
    LocalHttpServer::Reply reply(200);
    reply.header("Content-Type", "text/event-stream");
    for (const QString& piece : pieces)
        reply.piece(pieceEvent(piece));
    reply.piece(doneEvent());
    return reply;
}

} // namespace quenza::test
