#pragma once

#include <QString>

#include <optional>

namespace quenza {

// The failures of the sign-in and billing clients; each carries the message the stores show.
class AuthError {
public:
    enum class Kind { http, network, invalidResponse };

    // `message` is the service's own "error" text, shown verbatim when present (even when empty).
    static AuthError http(int status, std::optional<QString> message)
    {
        return {Kind::http, status, message};
    }
    static AuthError network(const QString& description) { return {Kind::network, 0, description}; }
    static AuthError invalidResponse() { return {Kind::invalidResponse, 0, std::nullopt}; }

    Kind kind() const { return m_kind; }
    int status() const { return m_status; }
    const std::optional<QString>& message() const { return m_message; }

    // The localized user message.
    QString errorDescription() const;

    friend bool operator==(const AuthError&, const AuthError&) = default;

private:
    AuthError(Kind kind, int status, std::optional<QString> message)
        : m_kind(kind), m_status(status), m_message(std::move(message))
    {
    }

    Kind m_kind;
    int m_status;
    std::optional<QString> m_message;
};

} // namespace quenza
