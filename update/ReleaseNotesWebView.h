#pragma once

#include "update/PendingReply.h"

#include <QTextBrowser>
#include <QUrl>

class QNetworkAccessManager;

namespace quenza {

// Shows a release-notes page, downloaded through the shared network manager (revalidating the
// cache, 60 s time-out). Only http and https pages are loaded, and nothing inside a page is
// fetched or read from disk: a feed cannot make it open local files. `setUrl` with the page
// being shown does nothing; after a redirect the current URL is where the page came from.
class ReleaseNotesWebView : public QTextBrowser {
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 60'000;

    explicit ReleaseNotesWebView(QNetworkAccessManager& network, QWidget* parent = nullptr);
    ~ReleaseNotesWebView() override;

    // Whether `url` is a page this view loads (http or https).
    static bool isWebPage(const QUrl& url);

    void setUrl(const QUrl& url);
    QUrl currentUrl() const { return m_currentUrl; }
    bool isLoading() const { return m_reply.isRunning(); }

    QVariant loadResource(int type, const QUrl& name) override;

signals:
    void loadFinished();

private:
    void load(const QUrl& url);
    void onFinished(QNetworkReply& reply);

    QNetworkAccessManager& m_network;
    QUrl m_currentUrl;
    PendingReply m_reply;
};

} // namespace quenza
