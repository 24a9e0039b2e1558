#include "core/AuthService.h"

#include "core/AccountCall.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace quenza {

AuthService::AuthService(QUrl baseURL, QNetworkAccessManager& network, QString interfaceLanguage,
                         std::chrono::milliseconds timeout)
    : m_baseURL(std::move(baseURL)), m_network(network), m_interfaceLanguage(std::move(interfaceLanguage)),
      m_timeout(timeout)
{
}

std::unique_ptr<NetworkCall>
AuthService::post(QStringView path, const QJsonObject& body,
                  std::function<void(const std::expected<QByteArray, AuthError>&)> done) const
{
    QNetworkRequest request = AccountCall::request(m_baseURL, path);
    request.setRawHeader("Content-Type", "application/json");
    return AccountCall::send(m_network, request, QByteArrayLiteral("POST"),
                             QJsonDocument(body).toJson(QJsonDocument::Compact), m_timeout, std::move(done));
}

std::unique_ptr<NetworkCall> AuthService::startEmail(const QString& email, Done done) const
{
    const QString lang = m_interfaceLanguage.isEmpty() ? QStringLiteral("en") : m_interfaceLanguage;
    const QJsonObject body{{QStringLiteral("email"), email}, {QStringLiteral("lang"), lang}};
    return post(u"auth/email/start", body, [done = std::move(done)](const AccountCall::BodyResult& result) {
        if (!done)
            return;
        if (!result)
            done(std::unexpected(result.error()));
        else
            done({});
    });
}

std::unique_ptr<NetworkCall> AuthService::verify(const QString& email, const QString& code,
                                                 SessionDone done) const
{
    const QJsonObject body{{QStringLiteral("email"), email}, {QStringLiteral("code"), code}};
    return post(u"auth/email/verify", body,
                AccountCall::decoding<AuthSession>(std::move(done), [](const QByteArray& bytes) {
                    const QJsonObject reply = QJsonDocument::fromJson(bytes).object();
                    const QJsonValue token = reply.value(QStringLiteral("token"));
                    const QJsonValue email = reply.value(QStringLiteral("email"));
                    if (!token.isString() || !email.isString())
                        return std::optional<AuthSession>();
                    return std::optional(AuthSession{token.toString(), email.toString()});
                }));
}

} // namespace quenza
