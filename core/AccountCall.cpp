#include "core/AccountCall.h"

#include "core/NetworkErrorText.h"
#include "core/ServiceUrl.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace quenza::AccountCall {

namespace {

// The service's "error" text, when the body is a JSON object of string values only.
std::optional<QString> serviceMessage(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    if (!std::all_of(object.constBegin(), object.constEnd(),
                     [](const QJsonValueConstRef& value) { return value.isString(); }))
        return std::nullopt;
    const QJsonValue error = object.value(QStringLiteral("error"));
    if (!error.isString())
        return std::nullopt;
    return error.toString();
}

BodyResult bodyOf(const NetworkCall::Result& result)
{
    if (!result)
        return std::unexpected(
            AuthError::network(NetworkErrorText::describe(result.error().code, result.error().description)));
    const std::optional<int> status = result->head.status;
    if (!status)
        return std::unexpected(AuthError::invalidResponse());
    if (*status < 200 || *status > 299)
        return std::unexpected(AuthError::http(*status, serviceMessage(result->body)));
    return result->body;
}

} // namespace

QNetworkRequest request(const QUrl& baseURL, QStringView path)
{
    QNetworkRequest request(ServiceUrl::appending(baseURL, path));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return request;
}

std::unique_ptr<NetworkCall> send(QNetworkAccessManager& network, const QNetworkRequest& request,
                                  const QByteArray& verb, const QByteArray& body,
                                  std::chrono::milliseconds timeout,
                                  std::function<void(const BodyResult&)> done)
{
    NetworkCall::Options options;
    options.idleTimeout = timeout;
    NetworkCall::Handlers handlers;
    handlers.onFinished = [done = std::move(done)](const NetworkCall::Result& result) {
        if (done)
            done(bodyOf(result));
    };
    auto call = std::make_unique<NetworkCall>(network, request, verb, body, options, std::move(handlers));
    call->start();
    return call;
}

} // namespace quenza::AccountCall
