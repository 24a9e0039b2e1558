#include "settings/AuthStore.h"

#include "core/AuthService.h"
#include "core/ServiceUrl.h"
#include "settings/KeychainStore.h"
#include "settings/UserDefaults.h"
#include "settings/WebAuthFlow.h"
#include "system/Log.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <algorithm>

namespace quenza {

namespace {

const QString kAccountEmail = QStringLiteral("accountEmail");

// One query item: a value of none means the item had no "=" at all.
struct QueryItem {
    QString name;
    std::optional<QString> value;
};

// The query items in order, percent-decoded ("+" stays a plus sign).
QList<QueryItem> queryItems(const QUrl& url)
{
    QList<QueryItem> items;
    if (!url.hasQuery())
        return items;
    for (const QString& part : url.query(QUrl::FullyEncoded).split(u'&')) {
        const qsizetype equals = part.indexOf(u'=');
        const QString name = equals < 0 ? part : part.left(equals);
        QueryItem item{QUrl::fromPercentEncoding(name.toUtf8()), std::nullopt};
        if (equals >= 0)
            item.value = QUrl::fromPercentEncoding(part.mid(equals + 1).toUtf8());
        items.append(item);
    }
    return items;
}

// The token goes into an HTTP header: a callback that any local program can send must not be
// able to add header lines to our requests.
bool isUsableToken(const QString& token)
{
    return !token.isEmpty() &&
           std::ranges::none_of(token, [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

std::optional<QString> firstValue(const QList<QueryItem>& items, const QString& name)
{
    for (const QueryItem& item : items) {
        if (item.name == name)
            return item.value;
    }
    return std::nullopt;
}

// The interface language in use, as the code mail's language: the installed translation's, or
// the Simplified Chinese of the source texts when none is installed.
QString interfaceLanguage()
{
    for (const QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        const QString language = translator->language();
        if (language.isEmpty())
            continue;
        if (language == u"zh_TW" || language == u"zh_HK")
            return QStringLiteral("zh-Hant");
        return QString(language).replace(u'_', u'-');
    }
    return QStringLiteral("zh-Hans");
}

// Keeps a running call as a child of the store: it ends with the store, and then nothing runs.
template <typename Start> void runOwned(QObject* owner, Start start)
{
    auto holder = std::make_shared<QPointer<NetworkCall>>();
    std::unique_ptr<NetworkCall> call = start([holder] {
        if (*holder)
            (*holder)->deleteLater();
    });
    if (call) {
        *holder = call.get();
        call.release()->setParent(owner);
    }
}

} // namespace

AuthStore::AuthStore(BaseURLProvider baseURLProvider, UserDefaults& defaults, QNetworkAccessManager& network,
                     UrlOpener openUrl, QObject* parent)
    : QObject(parent), m_baseURLProvider(std::move(baseURLProvider)), m_defaults(defaults),
      m_network(network), m_openUrl(std::move(openUrl))
{
    readTokenIfUnknown();
    if (!m_tokenKnown) {
        // Started before the keychain is up (login autostart) or it does not answer: the session
        // is most likely still there, so nothing is erased.
        qCWarning(Log::app(), "account: the keychain cannot be reached; the account e-mail is kept");
        m_email = defaults.text(kAccountEmail);
    } else if (m_token) {
        m_email = defaults.text(kAccountEmail);
    } else {
        defaults.remove(kAccountEmail);
    }
}

void AuthStore::readTokenIfUnknown() const
{
    if (m_tokenKnown)
        return;
    const auto token = KeychainStore::lookup(KeychainStore::sessionTokenItem);
    if (!token && token.error() == SecretStore::Failure::failed)
        return;
    m_tokenKnown = true;
    m_token = token && !token->isEmpty() ? std::optional<QString>(*token) : std::nullopt;
}

std::optional<QString> AuthStore::sessionToken() const
{
    readTokenIfUnknown();
    return m_token;
}

AuthStore::Session AuthStore::session() const
{
    readTokenIfUnknown();
    if (!m_tokenKnown)
        return Session::unknown;
    return m_token ? Session::signedIn : Session::signedOut;
}

bool AuthStore::isSignedIn() const
{
    return session() == Session::signedIn;
}

void AuthStore::startEmail(const QString& email, SendCompletion completion)
{
    if (!completion)
        completion = [](const auto&) {};
    const AuthService service(m_baseURLProvider(), m_network, interfaceLanguage());
    runOwned(this, [&](auto release) {
        return service.startEmail(email, [release, completion](const std::expected<void, AuthError>& result) {
            release();
            completion(result);
        });
    });
}

void AuthStore::verify(const QString& email, const QString& code, Completion completion)
{
    if (!completion)
        completion = [](const auto&) {};
    const AuthService service(m_baseURLProvider(), m_network, QString());
    runOwned(this, [&](auto release) {
        return service.verify(
            email, code, [this, release, completion](const std::expected<AuthSession, AuthError>& result) {
                release();
                if (!result) {
                    completion(std::unexpected(SignInError(result.error())));
                    return;
                }
                completion(store(result->token, result->email));
            });
    });
}

void AuthStore::signInWithGoogle(Completion completion)
{
    if (!completion)
        completion = [](const auto&) {};
    const QUrl page = ServiceUrl::appending(m_baseURLProvider(), u"auth/google/start");
    if (m_webAuthFlow) {
        // The user started again: the waiting attempt ends as if closed.
        WebAuthFlow* previous = m_webAuthFlow;
        m_webAuthFlow = nullptr;
        previous->cancel();
    }
    auto* flow = new WebAuthFlow(m_openUrl, this);
    m_webAuthFlow = flow;
    flow->start(page, QStringLiteral("quenza"),
                [this, flow, completion](const std::expected<QUrl, AuthFlowError>& result) {
                    if (m_webAuthFlow == flow)
                        m_webAuthFlow = nullptr;
                    flow->deleteLater();
                    if (!result) {
                        completion(std::unexpected(SignInError(result.error())));
                        return;
                    }
                    finishWebSignIn(*result, completion);
                });
}

void AuthStore::finishWebSignIn(const QUrl& callback, const Completion& completion)
{
    const QList<QueryItem> items = queryItems(callback);
    if (const auto error = firstValue(items, QStringLiteral("error"))) {
        completion(std::unexpected(SignInError(AuthError::http(403, *error))));
        return;
    }
    const auto token = firstValue(items, QStringLiteral("token"));
    if (!token || !isUsableToken(*token)) {
        completion(std::unexpected(SignInError(AuthError::invalidResponse())));
        return;
    }
    completion(store(*token, firstValue(items, QStringLiteral("email")).value_or(QStringLiteral("Google"))));
}

bool AuthStore::handleCallbackURL(const QUrl& url)
{
    return m_webAuthFlow && m_webAuthFlow->handleCallback(url);
}

void AuthStore::cancelWebSignIn()
{
    if (m_webAuthFlow)
        m_webAuthFlow->cancel();
}

void AuthStore::signOut()
{
    if (!KeychainStore::write(KeychainStore::sessionTokenItem, std::nullopt))
        qCWarning(Log::app(), "account: the keychain did not answer; the session token stays in it");
    m_token.reset();
    m_tokenKnown = true;
    setEmail(std::nullopt);
    m_defaults.remove(kAccountEmail);
}

std::expected<void, SignInError> AuthStore::store(const QString& token, const QString& email)
{
    if (!KeychainStore::write(KeychainStore::sessionTokenItem, token)) {
        qCWarning(Log::app(), "account: the keychain did not answer; the sign-in is not kept");
        return std::unexpected(SignInError(AuthFlowError::sessionNotStored));
    }
    m_token = token;
    m_tokenKnown = true;
    setEmail(email);
    m_defaults.set(kAccountEmail, email);
    return {};
}

void AuthStore::setEmail(const std::optional<QString>& email)
{
    m_email = email;
    emit emailChanged();
}

} // namespace quenza
