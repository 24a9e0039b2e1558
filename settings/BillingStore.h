#pragma once

#include "core/BillingStatus.h"
#include "settings/UrlOpener.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace quenza {

class BillingService;

// The account's last billing status as the cloud reported it, a loading flag and the last
// error text; opens the checkout and billing-portal pages. Nothing is persisted. Each operation
// takes an optional callback that runs when it has ended.
class BillingStore : public QObject {
    Q_OBJECT
public:
    using BaseURLProvider = std::function<QUrl()>;
    using TokenProvider = std::function<std::optional<QString>()>;
    using Done = std::function<void()>;

    BillingStore(BaseURLProvider baseURLProvider, TokenProvider tokenProvider, QNetworkAccessManager& network,
                 UrlOpener openUrl, QObject* parent = nullptr);

    const std::optional<BillingStatus>& status() const { return m_status; }
    bool loading() const { return m_loading; }
    const std::optional<QString>& errorText() const { return m_errorText; }

    // Without a token the status is cleared and no request is made. Refreshes may overlap:
    // each applies its own result when it ends.
    void refresh(Done done = {});
    void openPortal(Done done = {});
    void openCheckout(Done done = {});

signals:
    void statusChanged();
    void loadingChanged();
    void errorTextChanged();

private:
    enum class Page { portal, checkout };
    void openPage(Page page, Done done);
    std::optional<QString> token() const;
    // Keeps a running call as a child of the store, so it ends with the store.
    template <typename Start> void run(Start start);
    void setStatus(const std::optional<BillingStatus>& status);
    void setLoading(bool loading);
    void setErrorText(const std::optional<QString>& text);

    std::optional<BillingStatus> m_status;
    bool m_loading = false;
    std::optional<QString> m_errorText;
    BaseURLProvider m_baseURLProvider;
    TokenProvider m_tokenProvider;
    QNetworkAccessManager& m_network;
    UrlOpener m_openUrl;
};

} // namespace quenza
