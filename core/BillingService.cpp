#include "core/BillingService.h"

#include "core/AccountCall.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace quenza {

BillingService::BillingService(QUrl baseURL, QNetworkAccessManager& network,
                               std::chrono::milliseconds timeout)
    : m_baseURL(std::move(baseURL)), m_network(network), m_timeout(timeout)
{
}

std::unique_ptr<NetworkCall>
BillingService::call(QStringView path, const QByteArray& verb, const QString& token,
                     std::function<void(const std::expected<QByteArray, AuthError>&)> done) const
{
    QNetworkRequest request = AccountCall::request(m_baseURL, path);
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    return AccountCall::send(m_network, request, verb, {}, m_timeout, std::move(done));
}

std::unique_ptr<NetworkCall> BillingService::status(const QString& token, StatusDone done) const
{
    return call(u"billing/status", QByteArrayLiteral("GET"), token,
                AccountCall::decoding<BillingStatus>(std::move(done), [](const QByteArray& bytes) {
                    return BillingStatus::fromJson(QJsonDocument::fromJson(bytes).object());
                }));
}

std::unique_ptr<NetworkCall> BillingService::link(QStringView path, const QString& token, UrlDone done) const
{
    return call(path, QByteArrayLiteral("POST"), token,
                AccountCall::decoding<QUrl>(std::move(done), [](const QByteArray& bytes) {
                    const QJsonValue text =
                        QJsonDocument::fromJson(bytes).object().value(QStringLiteral("url"));
                    const QUrl url(text.toString(), QUrl::StrictMode);
                    if (!text.isString() || text.toString().isEmpty() || !url.isValid())
                        return std::optional<QUrl>();
                    return std::optional(url);
                }));
}

std::unique_ptr<NetworkCall> BillingService::checkoutURL(const QString& token, UrlDone done) const
{
    return link(u"billing/checkout", token, std::move(done));
}

std::unique_ptr<NetworkCall> BillingService::portalURL(const QString& token, UrlDone done) const
{
    return link(u"billing/portal", token, std::move(done));
}

} // namespace quenza
