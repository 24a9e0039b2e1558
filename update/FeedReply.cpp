#include "update/FeedReply.h"

#include <QNetworkReply>

namespace quenza::FeedReply {

QNetworkRequest request(const QUrl& feedUrl)
{
    QNetworkRequest request(feedUrl);
    request.setTransferTimeout(60'000);
    return request;
}

bool failedToArrive(const QNetworkReply& reply)
{
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::NoError)
        return false;
    // Qt numbers the errors of an answered request (HTTP statuses, content, protocol) from 201.
    return error < QNetworkReply::ContentAccessDenied ||
           !reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

} // namespace quenza::FeedReply
