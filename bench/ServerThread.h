#pragma once

#include "support/LocalHttpServer.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <functional>

namespace quenza::bench {

// A LocalHttpServer on its own thread, so that its writing does not count as the client's work.
class ServerThread {
public:
    ServerThread()
    {
        m_thread.start();
        m_anchor.moveToThread(&m_thread);
        run([this] { m_server = new test::LocalHttpServer; });
    }
    ~ServerThread()
    {
        run([this] { delete m_server; });
        m_thread.quit();
        m_thread.wait();
    }
    ServerThread(const ServerThread&) = delete;
    ServerThread& operator=(const ServerThread&) = delete;

    // Runs `work` on the server's thread and waits for it.
    void run(const std::function<void()>& work)
    {
        QMetaObject::invokeMethod(&m_anchor, work, Qt::BlockingQueuedConnection);
    }
    test::LocalHttpServer& server() { return *m_server; }

private:
    QThread m_thread;
    QObject m_anchor;
    test::LocalHttpServer* m_server = nullptr;
};

} // namespace quenza::bench
