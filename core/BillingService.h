#pragma once

#include "core/AuthError.h"
#include "core/BillingStatus.h"
#include "core/NetworkCall.h"

#include <QString>
#include <QUrl>

#include <chrono>
#include <expected>
#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace quenza {

// The account's billing: its status and the links of the checkout and billing-portal pages.
// Each call returns a handle that the caller owns (destroying it aborts the request); `done`
// runs on the network manager's thread.
class BillingService {
public:
    using StatusDone = std::function<void(const std::expected<BillingStatus, AuthError>&)>;
    using UrlDone = std::function<void(const std::expected<QUrl, AuthError>&)>;

    // `timeout` is the idle time-out of each request.
    BillingService(QUrl baseURL, QNetworkAccessManager& network,
                   std::chrono::milliseconds timeout = std::chrono::seconds(60));

    std::unique_ptr<NetworkCall> status(const QString& token, StatusDone done) const;
    std::unique_ptr<NetworkCall> checkoutURL(const QString& token, UrlDone done) const;
    std::unique_ptr<NetworkCall> portalURL(const QString& token, UrlDone done) const;

    const QUrl& baseURL() const { return m_baseURL; }

private:
    std::unique_ptr<NetworkCall>
    call(QStringView path, const QByteArray& verb, const QString& token,
         std::function<void(const std::expected<QByteArray, AuthError>&)> done) const;
    std::unique_ptr<NetworkCall> link(QStringView path, const QString& token, UrlDone done) const;

    QUrl m_baseURL;
    QNetworkAccessManager& m_network;
    std::chrono::milliseconds m_timeout;
};

} // namespace quenza
