#pragma once

#include <QNetworkRequest>
#include <QUrl>

class QNetworkReply;

namespace quenza::FeedReply {

// A plain GET of the update feed with the shared manager's defaults and a 60 s time-out.
QNetworkRequest request(const QUrl& feedUrl);

// The download itself failed (no connection, host not found, time-out, cancelled, TLS); an HTTP
// error status still delivered a body and does not count.
bool failedToArrive(const QNetworkReply& reply);

} // namespace quenza::FeedReply
