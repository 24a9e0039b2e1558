#include "settings/WebAuthFlow.h"

namespace quenza {

WebAuthFlow::WebAuthFlow(UrlOpener openUrl, QObject* parent) : QObject(parent), m_openUrl(std::move(openUrl))
{
}

void WebAuthFlow::start(const QUrl& url, const QString& callbackScheme, Completion completion)
{
    cancel();
    m_callbackScheme = callbackScheme;
    m_completion = std::move(completion);
    if (!m_openUrl || !m_openUrl(url))
        finish(std::unexpected(AuthFlowError::cannotStart));
}

bool WebAuthFlow::handleCallback(const QUrl& url)
{
    if (!isWaiting() || url.scheme().compare(m_callbackScheme, Qt::CaseInsensitive) != 0)
        return false;
    finish(url);
    return true;
}

void WebAuthFlow::cancel()
{
    if (isWaiting())
        finish(std::unexpected(AuthFlowError::cancelled));
}

void WebAuthFlow::finish(const std::expected<QUrl, AuthFlowError>& result)
{
    // Cleared first: the completion may start another flow or delete this one.
    Completion completion = std::exchange(m_completion, nullptr);
    completion(result);
}

} // namespace quenza
