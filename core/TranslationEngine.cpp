#include "core/TranslationEngine.h"

#include "core/ChatCompletionJson.h"
#include "core/ChatCompletionReply.h"
#include "core/PromptTemplate.h"
#include "core/ServiceUrl.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace quenza {

namespace {

QByteArray serialized(const QJsonObject& body)
{
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

QJsonObject chatBody(const TranslationConfig& config, const QString& prompt, double temperature, bool stream)
{
    QJsonObject body{
        {QStringLiteral("model"), config.modelName},
        {QStringLiteral("messages"), QJsonArray{QJsonObject{{QStringLiteral("role"), QStringLiteral("user")},
                                                            {QStringLiteral("content"), prompt}}}},
        {QStringLiteral("temperature"), temperature},
        {QStringLiteral("stream"), stream},
    };
    if (stream)
        body.insert(QStringLiteral("stream_options"), QJsonObject{{QStringLiteral("include_usage"), true}});
    return body;
}

// The trimmed content of the first choice of a whole reply.
std::expected<QString, DecodingError> chatCompletionText(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return std::unexpected(DecodingError{error.errorString()});
    if (!document.isObject())
        return std::unexpected(DecodingError{QStringLiteral("the reply is not a JSON object")});
    return ChatCompletionReply::messageText(document.object());
}

bool isBlankOrTab(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimmedWhere(const QString& text, auto&& shouldTrim)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && shouldTrim(text.at(begin)))
        ++begin;
    while (end > begin && shouldTrim(text.at(end - 1)))
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

TranslationEngine::TranslationEngine(QNetworkAccessManager& network) : TranslationEngine(network, Timing()) {}

TranslationEngine::TranslationEngine(QNetworkAccessManager& network, Timing timing)
    : m_network(network), m_timing(timing)
{
}

QNetworkRequest TranslationEngine::request(const TranslationConfig& config, bool eventStream) const
{
    const QString path =
        config.cloud ? QStringLiteral("v1/translate") : QStringLiteral("v1/chat/completions");
    QNetworkRequest request(ServiceUrl::appending(config.apiBaseURL, path));
    request.setRawHeader("Content-Type", "application/json");
    if (config.apiToken && !config.apiToken->isEmpty())
        request.setRawHeader("Authorization", "Bearer " + config.apiToken->toUtf8());
    if (eventStream)
        request.setRawHeader("Accept", "text/event-stream");
    // Nothing of a request outlives it: no cache, cookies or stored credentials.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    return request;
}

NetworkCall::Options TranslationEngine::callOptions(const TranslationConfig& config,
                                                    bool retryAfterHead) const
{
    // Timers take an int of milliseconds.
    const double milliseconds =
        qBound(1.0, config.requestTimeout * 1000, double(std::numeric_limits<int>::max()));
    const auto idle = std::chrono::milliseconds(qint64(milliseconds));
    NetworkCall::Options options;
    options.idleTimeout = idle;
    options.isRetryable = &TranslationError::isTransient;
    options.retryDelay = m_timing.retryDelay;
    options.retryAfterHead = retryAfterHead;
    return options;
}

std::unique_ptr<TranslationStream> TranslationEngine::translate(const QString& text, Language target,
                                                                const TranslationOptions& options,
                                                                const TranslationConfig& config,
                                                                TranslationStream::Callbacks callbacks) const
{
    const QJsonObject body =
        config.cloud
            ? translateBody(text, target, options, true)
            : chatBody(config,
                       PromptTemplate::render(config.translateTemplate,
                                              PromptTemplate::translateVariables(text, target, options)),
                       0.0, true);
    auto stream = std::make_unique<TranslationStream>(m_network, request(config, true), serialized(body),
                                                      callOptions(config, false), std::move(callbacks));
    stream->start();
    return stream;
}

std::unique_ptr<NetworkCall>
TranslationEngine::variants(const QString& text, Language target, int count, const TranslationConfig& config,
                            std::function<void(const VariantsResult&)> done) const
{
    const QJsonObject body = config.cloud
                                 ? QJsonObject{{QStringLiteral("text"), text},
                                               {QStringLiteral("target"), target.rawValue()},
                                               {QStringLiteral("mode"), QStringLiteral("variants")},
                                               {QStringLiteral("variantCount"), count},
                                               {QStringLiteral("stream"), false}}
                                 : chatBody(config,
                                            SimplePrompt::build(text, target, TranslationOptions::none(),
                                                                QStringLiteral("variants"), count),
                                            0.7, false);
    auto onFinished = [done = std::move(done), count](const NetworkCall::Result& result) {
        if (!done)
            return;
        if (!result) {
            done(std::unexpected(TranslationError::from(result.error().code, result.error().description)));
            return;
        }
        const std::optional<int> status = result->head.status;
        if (!status || *status < 200 || *status > 299) {
            done(std::unexpected(TranslationError::http(status.value_or(-1), ChatCompletionJson::errorBodyMessage(result->body))));
            return;
        }
        const std::expected<QString, DecodingError> text = chatCompletionText(result->body);
        if (!text) {
            done(std::unexpected(text.error()));
            return;
        }
        done(parseVariants(*text, count));
    };
    NetworkCall::Handlers handlers;
    handlers.onFinished = std::move(onFinished);
    auto call =
        std::make_unique<NetworkCall>(m_network, request(config, false), QByteArrayLiteral("POST"),
                                      serialized(body), callOptions(config, true), std::move(handlers));
    call->start();
    return call;
}

QJsonObject TranslationEngine::translateBody(const QString& text, Language target,
                                             const TranslationOptions& options, bool stream)
{
    QJsonObject body{
        {QStringLiteral("text"), text},
        {QStringLiteral("target"), target.rawValue()},
        {QStringLiteral("mode"), QStringLiteral("translate")},
        {QStringLiteral("stream"), stream},
    };
    if (options.style && !options.style->isEmpty())
        body.insert(QStringLiteral("style"), *options.style);
    if (options.background && !options.background->isEmpty())
        body.insert(QStringLiteral("background"), *options.background);
    QJsonArray glossary;
    for (const auto& [from, to] : options.matchedTerms(text, target))
        glossary.append(QJsonArray{from, to});
    if (!glossary.isEmpty())
        body.insert(QStringLiteral("glossary"), glossary);
    return body;
}

std::optional<QString> TranslationEngine::parseDelta(const QString& payload)
{
    return EventStreamDecoder::parseDelta(payload.toUtf8());
}

QStringList TranslationEngine::parseVariants(const QString& text, int max)
{
    static const QRegularExpression numbering(QStringLiteral("^\\s*\\d+\\s*[.、)）.：:]\\s*"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    static const QString bullets = QStringLiteral("・-*•\u3000 ");
    const auto isLineBreak = [](QChar c) { return c == u'\n' || c == u'\r'; };
    QStringList taken;
    // Line by line and only as far as needed: a reply may be far longer than the few lines wanted.
    qsizetype begin = 0;
    while (taken.size() < max && begin < text.size()) {
        const auto lineEnd = std::find_if(text.cbegin() + begin, text.cend(), isLineBreak);
        const qsizetype end = lineEnd - text.cbegin();
        const QString line = text.sliced(begin, end - begin);
        begin = end + 1;
        if (line.isEmpty())
            continue;
        QString piece = trimmedWhere(line, isBlankOrTab);
        const QRegularExpressionMatch match = numbering.match(piece);
        if (match.hasMatch())
            piece.remove(match.capturedStart(), match.capturedLength());
        piece = trimmedWhere(piece, [](QChar c) { return bullets.contains(c) || isBlankOrTab(c); });
        if (piece.isEmpty() || taken.contains(piece))
            continue;
        taken.append(piece);
    }
    return taken;
}

} // namespace quenza
