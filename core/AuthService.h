#pragma once

#include "core/AuthError.h"
#include "core/AuthSession.h"
#include "core/NetworkCall.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <expected>
#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace quenza {

// Sign-in by a code sent by e-mail: startEmail() sends the code, verify() exchanges it for the
// session. Each call returns a handle that the caller owns (destroying it aborts the request);
// `done` runs on the network manager's thread.
class AuthService {
public:
    using Done = std::function<void(const std::expected<void, AuthError>&)>;
    using SessionDone = std::function<void(const std::expected<AuthSession, AuthError>&)>;

    // `interfaceLanguage` is the interface language in use ("zh-Hans", "ja", ...), sent as "lang"
    // with the code request; empty sends "en". `timeout` is the idle time-out of each request.
    AuthService(QUrl baseURL, QNetworkAccessManager& network, QString interfaceLanguage,
                std::chrono::milliseconds timeout = std::chrono::seconds(60));

    std::unique_ptr<NetworkCall> startEmail(const QString& email, Done done) const;
    std::unique_ptr<NetworkCall> verify(const QString& email, const QString& code, SessionDone done) const;

    const QUrl& baseURL() const { return m_baseURL; }

private:
    std::unique_ptr<NetworkCall>
    post(QStringView path, const QJsonObject& body,
         std::function<void(const std::expected<QByteArray, AuthError>&)> done) const;

    QUrl m_baseURL;
    QNetworkAccessManager& m_network;
    QString m_interfaceLanguage;
    std::chrono::milliseconds m_timeout;
};

} // namespace quenza
