#pragma once

#include "core/AuthError.h"
#include "settings/AuthFlowError.h"

#include <QString>

#include <variant>

namespace quenza {

// Why a sign-in failed: the account service's answer or the sign-in's own failure.
class SignInError {
public:
    SignInError(AuthError error) : m_error(std::move(error)) {}
    SignInError(AuthFlowError error) : m_error(error) {}

    const std::variant<AuthError, AuthFlowError>& error() const { return m_error; }
    QString errorDescription() const
    {
        return std::visit([](const auto& error) { return error.errorDescription(); }, m_error);
    }

    friend bool operator==(const SignInError&, const SignInError&) = default;

private:
    std::variant<AuthError, AuthFlowError> m_error;
};

} // namespace quenza
