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
// account e-mail is kept in the user defaults for display only.
class AuthStore : public QObject {
    Q_OBJECT
public:
    using BaseURLProvider = std::function<QUrl()>;
    using Completion = std::function<void(const std::expected<void, SignInError>&)>;
    using SendCompletion = std::function<void(const std::expected<void, AuthError>&)>;

    AuthStore(BaseURLProvider baseURLProvider, UserDefaults& defaults, QNetworkAccessManager& network,
              UrlOpener openUrl, QObject* parent = nullptr);

    const std::optional<QString>& email() const { return m_email; }
    // The one place the session token is read from; the keychain is asked at every call.
    std::optional<QString> sessionToken() const;
    // A non-empty session token.
    bool isSignedIn() const;

    // Asks the cloud to mail a sign-in code to the address exactly as given, in the interface
    // language in use. Stores nothing.
    void startEmail(const QString& email, SendCompletion completion);
    // Completes the e-mail-code sign-in; a failure stores nothing.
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
    void store(const QString& token, const QString& email);
    void setEmail(const std::optional<QString>& email);

    std::optional<QString> m_email;
    BaseURLProvider m_baseURLProvider;
    UserDefaults& m_defaults;
    QNetworkAccessManager& m_network;
    UrlOpener m_openUrl;
    QPointer<WebAuthFlow> m_webAuthFlow;
};

} // namespace quenza
