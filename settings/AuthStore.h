#pragma once

#include "settings/SignInError.h"
#include "settings/UrlOpener.h"
#include "settings/WebAuthFlow.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <expected>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace quenza {

class UserDefaults;

// The cloud account session. Signed in means a non-empty session token in the keychain; the
// account e-mail is kept in the user defaults for display only. The token is read from the
// keychain once and then kept, so a keychain that stalls later costs nothing.
class AuthStore : public QObject {
    Q_OBJECT
public:
    using BaseURLProvider = std::function<QUrl()>;
    using Completion = std::function<void(const std::expected<void, SignInError>&)>;
    using SendCompletion = std::function<void(const std::expected<void, AuthError>&)>;

    AuthStore(BaseURLProvider baseURLProvider, UserDefaults& defaults, QNetworkAccessManager& network,
              UrlOpener openUrl, QObject* parent = nullptr);

    // Whether a session is held; unknown while the keychain has not answered for the token.
    enum class Session { signedIn, signedOut, unknown };

    const std::optional<QString>& email() const { return m_email; }
    // The one place the session token comes from: as last read or stored, read again from the
    // keychain only while it has not answered.
    std::optional<QString> sessionToken() const;
    Session session() const;
    // A non-empty session token.
    bool isSignedIn() const;

    // Asks the cloud to mail a sign-in code to the address exactly as given, in the interface
    // language in use. Stores nothing.
    void startEmail(const QString& email, SendCompletion completion);
    // Completes the e-mail-code sign-in; a failure stores nothing. So does a session token the
    // keychain does not take: the sign-in fails with sessionNotStored.
    void verify(const QString& email, const QString& code, Completion completion);
    // Opens the cloud's sign-in page in the browser and waits for its "quenza:" callback. A later
    // sign-in ends a waiting one with cancelled.
    void signInWithGoogle(Completion completion);
    // The application hands over every "quenza:" URL it is given; taken only while a web
    // sign-in waits, ignored otherwise.
    bool handleCallbackURL(const QUrl& url);
    // The user gave up waiting for the browser: a waiting web sign-in ends with cancelled.
    void cancelWebSignIn();
    // Ends the session locally; nothing goes to the cloud.
    void signOut();

    WebAuthFlow* webAuthFlow() const { return m_webAuthFlow; }

signals:
    void emailChanged();

private:
    void finishWebSignIn(const QUrl& callback, const Completion& completion);
    std::expected<void, SignInError> store(const QString& token, const QString& email);
    // Asks the keychain for the token unless it has answered before.
    void readTokenIfUnknown() const;
    void setEmail(const std::optional<QString>& email);

    std::optional<QString> m_email;
    mutable std::optional<QString> m_token;
    mutable bool m_tokenKnown = false;
    BaseURLProvider m_baseURLProvider;
    UserDefaults& m_defaults;
    QNetworkAccessManager& m_network;
    UrlOpener m_openUrl;
    QPointer<WebAuthFlow> m_webAuthFlow;
};

} // namespace quenza
