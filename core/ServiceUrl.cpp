#include "core/ServiceUrl.h"

namespace quenza::ServiceUrl {

QUrl cloudBase()
{
#ifdef QUENZA_TEST_ENDPOINTS
    // Only a test build lets its tests point the program at their local server on this machine.
    const QUrl local(qEnvironmentVariable("QUENZA_TEST_CLOUD_BASE_URL"), QUrl::StrictMode);
    if (local.isValid() && local.scheme() == u"http" &&
        (local.host() == u"127.0.0.1" || local.host() == u"localhost"))
        return local;
#endif
    return QUrl(QStringLiteral(QUENZA_CLOUD_BASE_URL));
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
