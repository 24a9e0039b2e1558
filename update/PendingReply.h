#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>

#include <functional>

namespace quenza {

// At most one network reply in flight: starting another or `abort()` gives the running one up
// without its callback; the callback gets each finished reply once, which is deleted after it.
class PendingReply : public QObject {
    Q_OBJECT
public:
    using Finished = std::function<void(QNetworkReply&)>;

    explicit PendingReply(QObject* parent = nullptr) : QObject(parent) {}
    ~PendingReply() override { abort(); }

    void start(QNetworkReply* reply, Finished onFinished);
    void abort();
    bool isRunning() const { return m_reply != nullptr; }

private:
    QPointer<QNetworkReply> m_reply;
};

} // namespace quenza
