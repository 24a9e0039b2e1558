#pragma once

#include <QString>

namespace quenza {

// The sign-in's own failures: the user gave up, the sign-in page could not be opened, or the
// keychain did not take the session token.
class AuthFlowError {
public:
    enum Value { cancelled, cannotStart, sessionNotStored };

    constexpr AuthFlowError(Value value) : m_value(value) {}
    constexpr Value value() const { return m_value; }

    // The localized user message.
    QString errorDescription() const;

    friend constexpr bool operator==(AuthFlowError, AuthFlowError) = default;

private:
    Value m_value;
};

} // namespace quenza
