#pragma once

#include <QString>

namespace quenza {

// The result of a sign-in: the token that authorizes cloud requests and the account's e-mail.
struct AuthSession {
    QString token;
    QString email;

    friend bool operator==(const AuthSession&, const AuthSession&) = default;
};

} // namespace quenza
