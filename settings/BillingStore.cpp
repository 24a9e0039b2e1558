#include "settings/BillingStore.h"

#include "core/BillingService.h"

#include <QPointer>

#include <memory>

namespace quenza {

namespace {

// The reply decides what the desktop opens: only a web page goes to the browser, never a local
// file or another program's URL scheme.
bool isWebPage(const QUrl& url)
{
    return url.scheme() == u"https" || url.scheme() == u"http";
}

} // namespace

BillingStore::BillingStore(BaseURLProvider baseURLProvider, TokenProvider tokenProvider,
                           QNetworkAccessManager& network, UrlOpener openUrl, QObject* parent)
    : QObject(parent), m_baseURLProvider(std::move(baseURLProvider)),
      m_tokenProvider(std::move(tokenProvider)), m_network(network), m_openUrl(std::move(openUrl))
{
}

std::optional<QString> BillingStore::token() const
{
    std::optional<QString> token = m_tokenProvider ? m_tokenProvider() : std::nullopt;
    if (token && token->isEmpty())
        return std::nullopt;
    return token;
}

template <typename Start> void BillingStore::run(Start start)
{
    auto holder = std::make_shared<QPointer<NetworkCall>>();
    const BillingService service(m_baseURLProvider(), m_network);
    std::unique_ptr<NetworkCall> call = start(service, [holder] {
        if (*holder)
            (*holder)->deleteLater();
    });
    if (call) {
        *holder = call.get();
        call.release()->setParent(this);
    }
}

void BillingStore::refresh(Done done)
{
    const auto token = this->token();
    if (!token) {
        setStatus(std::nullopt);
        if (done)
            done();
        return;
    }
    setLoading(true);
    setErrorText(std::nullopt);
    run([&](const BillingService& service, std::function<void()> release) {
        return service.status(*token,
                              [this, release, done](const std::expected<BillingStatus, AuthError>& result) {
                                  release();
                                  if (result)
                                      setStatus(*result);
                                  else
                                      setErrorText(result.error().errorDescription());
                                  setLoading(false);
                                  if (done)
                                      done();
                              });
    });
}

void BillingStore::openPortal(Done done)
{
    openPage(Page::portal, std::move(done));
}

void BillingStore::openCheckout(Done done)
{
    openPage(Page::checkout, std::move(done));
}

void BillingStore::openPage(Page page, Done done)
{
    const auto token = this->token();
    if (!token) {
        if (done)
            done();
        return;
    }
    setErrorText(std::nullopt);
    run([&](const BillingService& service, std::function<void()> release) {
        auto opened = [this, release, done](const std::expected<QUrl, AuthError>& result) {
            release();
            if (result && !isWebPage(*result)) {
                setErrorText(AuthError::invalidResponse().errorDescription());
            } else if (result) {
                if (m_openUrl)
                    (void)m_openUrl(*result);
            } else {
                setErrorText(result.error().errorDescription());
            }
            if (done)
                done();
        };
        return page == Page::portal ? service.portalURL(*token, opened) : service.checkoutURL(*token, opened);
    });
}

void BillingStore::setStatus(const std::optional<BillingStatus>& status)
{
    m_status = status;
    emit statusChanged();
}

void BillingStore::setLoading(bool loading)
{
    m_loading = loading;
    emit loadingChanged();
}

void BillingStore::setErrorText(const std::optional<QString>& text)
{
    m_errorText = text;
    emit errorTextChanged();
}

} // namespace quenza
