#include "update/PendingReply.h"

namespace quenza {

void PendingReply::start(QNetworkReply* reply, Finished onFinished)
{
    abort();
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, onFinished = std::move(onFinished)] {
        reply->deleteLater();
        if (reply != m_reply)
            return;
        m_reply = nullptr;
        onFinished(*reply);
    });
}

void PendingReply::abort()
{
    if (QNetworkReply* running = m_reply) {
        m_reply = nullptr;
        running->abort();
    }
}

} // namespace quenza
