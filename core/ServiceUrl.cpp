#include "core/ServiceUrl.h"

namespace quenza::ServiceUrl {

namespace {

// Only a test build lets its tests point the program at their local server on this machine.
QUrl constantOrLocal(const char* constant, [[maybe_unused]] const char* testVariable)
{
#ifdef QUENZA_TEST_ENDPOINTS
    const QUrl local(qEnvironmentVariable(testVariable), QUrl::StrictMode);
    if (local.isValid() && local.scheme() == u"http" &&
        (local.host() == u"127.0.0.1" || local.host() == u"localhost"))
        return local;
#endif
    return QUrl(QString::fromUtf8(constant));
}

} // namespace

QUrl cloudBase()
{
    return constantOrLocal(QUENZA_CLOUD_BASE_URL, "QUENZA_TEST_CLOUD_BASE_URL");
}

QUrl updateFeed()
{
    return constantOrLocal(QUENZA_UPDATE_FEED_URL, "QUENZA_TEST_UPDATE_FEED_URL");
}

QUrl appending(const QUrl& base, QStringView path)
{
    QUrl url = base;
    QString joined = base.path(QUrl::FullyEncoded);
    if (!joined.endsWith(u'/'))
        joined += u'/';
    joined += path;
    url.setPath(joined, QUrl::TolerantMode);
    return url;
}

} // namespace quenza::ServiceUrl
