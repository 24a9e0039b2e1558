#pragma once

#include "support/LocalHttpServer.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <vector>

namespace quenza {
class UserDefaults;
}

namespace quenza::test {

// The real `quenza` program in a throwaway home of its own, pointed at a local server, with its
// log read from standard error. Every process it starts is stopped by its pid at the end.
class QuenzaSession {
public:
    QuenzaSession();
    ~QuenzaSession();

    // The preferences file the program reads at start; write it before start().
    UserDefaults& preferences();
    QString preferencesPath() const { return m_root.path() + QStringLiteral("/config/quenza/preferences.json"); }
    // The pages the session's browser was asked to open, one a line.
    QString browserLogPath() const { return m_root.path() + QStringLiteral("/browser.log"); }
    QString dataHome() const { return m_root.path() + QStringLiteral("/data"); }

    bool start(const QStringList& arguments = {});
    // Another start of the program with the same environment; its exit status.
    int startAgain(const QStringList& arguments);
    bool waitForLog(const QString& line, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    QStringList logLines();
    // SIGTERM, then the exit status (-1 when it did not end in time or crashed).
    int terminate();
    // The exit status once the program ends by itself.
    int waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    bool sanitizerReported();

    // A helper program (window manager, tray) for the length of the session.
    void startHelper(const QString& program, const QStringList& arguments = {});

    LocalHttpServer server;

private:
    QProcessEnvironment environment() const;
    void readLog();

    QTemporaryDir m_root;
    std::unique_ptr<UserDefaults> m_preferences;
    QProcess m_process;
    QString m_log;
    std::vector<std::unique_ptr<QProcess>> m_helpers;
};

} // namespace quenza::test
