#pragma once

#include "core/AuthError.h"
#include "core/NetworkCall.h"

#include <QByteArray>
#include <QNetworkRequest>

#include <chrono>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace quenza::AccountCall {

using BodyResult = std::expected<QByteArray, AuthError>;

// A request to the account endpoints of the cloud service: no cache or cookies, one attempt.
QNetworkRequest request(const QUrl& baseURL, QStringView path);

// Sends it once and hands over the body of a 2xx reply, or the AuthError of anything else:
// a network failure, a reply that is not HTTP, a status outside 2xx (with the service's "error").
std::unique_ptr<NetworkCall> send(QNetworkAccessManager& network, const QNetworkRequest& request,
                                  const QByteArray& verb, const QByteArray& body,
                                  std::chrono::milliseconds timeout,
                                  std::function<void(const BodyResult&)> done);

// Turns the body of a 2xx reply into a T with `decode` (none: invalidResponse) for `done`;
// failures reach `done` as they are.
template <typename T>
std::function<void(const BodyResult&)> decoding(std::function<void(const std::expected<T, AuthError>&)> done,
                                                std::function<std::optional<T>(const QByteArray&)> decode)
{
    return [done = std::move(done), decode = std::move(decode)](const BodyResult& result) {
        if (!done)
            return;
        if (!result) {
            done(std::unexpected(result.error()));
            return;
        }
        if (std::optional<T> value = decode(*result))
            done(std::move(*value));
        else
            done(std::unexpected(AuthError::invalidResponse()));
    };
}

} // namespace quenza::AccountCall
