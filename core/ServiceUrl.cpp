#include "core/ServiceUrl.h"

namespace quenza::ServiceUrl {

QUrl cloudBase()
{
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
