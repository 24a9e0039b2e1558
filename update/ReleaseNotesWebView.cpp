#include "update/ReleaseNotesWebView.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>

namespace quenza {

ReleaseNotesWebView::ReleaseNotesWebView(QNetworkAccessManager& network, QWidget* parent)
    : QTextBrowser(parent), m_network(network)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    document()->setDocumentMargin(14);
    // Links lead to further pages in the same view, as in a browser.
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
            scrollToAnchor(link.fragment());
            return;
        }
        const QUrl target = m_currentUrl.resolved(link);
        if (isWebPage(target))
            load(target);
    });
}

ReleaseNotesWebView::~ReleaseNotesWebView() = default;

bool ReleaseNotesWebView::isWebPage(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

void ReleaseNotesWebView::setUrl(const QUrl& url)
{
    if (url == m_currentUrl)
        return;
    load(url);
}

void ReleaseNotesWebView::load(const QUrl& url)
{
    m_reply.abort();
    m_currentUrl = url;
    clear();
    if (!isWebPage(url))
        return;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferNetwork);
    request.setTransferTimeout(kTimeoutMs);
    m_reply.start(m_network.get(request), [this](QNetworkReply& reply) { onFinished(reply); });
}

void ReleaseNotesWebView::onFinished(QNetworkReply& reply)
{
    const QByteArray body = reply.readAll();
    if (reply.error() != QNetworkReply::NoError && body.isEmpty()) {
        setPlainText(reply.errorString());
    } else {
        m_currentUrl = reply.url();
        const QByteArray type = reply.header(QNetworkRequest::ContentTypeHeader).toByteArray().toLower();
        if (type.startsWith("text/plain")) {
            setPlainText(QString::fromUtf8(body));
        } else {
            // The charset of the reply's header first, else what the page itself declares.
            const qsizetype charset = type.indexOf("charset=");
            QStringDecoder decoder(
                charset >= 0 ? type.mid(charset + 8).split(';').first().trimmed().constData() : "");
            if (!decoder.isValid())
                decoder = QStringDecoder::decoderForHtml(body);
            setHtml(decoder.isValid() ? QString(decoder(body)) : QString::fromUtf8(body));
        }
    }
    emit loadFinished();
}

QVariant ReleaseNotesWebView::loadResource(int, const QUrl&)
{
    // Images and style sheets of a page are not fetched; QTextBrowser would read them from disk.
    return {};
}

} // namespace quenza
