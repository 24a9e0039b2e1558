#pragma once

#include <QByteArray>
#include <QProcess>
#include <QRect>
#include <QString>

namespace quenza::test {

// The desktop tests' text application (tests/support/textapp) as a running process.
class TextAppProcess {
public:
    TextAppProcess();
    ~TextAppProcess();

    // Starts the program and waits until its window is shown; false when it does not come up.
    bool start(const QString& program);
    // Sends one command and returns its one-line answer (empty on time-out).
    QByteArray command(const QString& line);
    // Gives its window the keyboard focus (xdotool, waiting until the server agrees).
    bool focus();

    QRect fieldGeometry();
    QRect viewGeometry();
    QString fieldText();
    QByteArray clipboardDigest() { return command(QStringLiteral("clipboard")); }

private:
    QProcess m_process;
    QByteArray m_window;
};

// Runs xdotool with the arguments and waits for it; true when it succeeded.
bool xdotool(const QStringList& arguments);

} // namespace quenza::test
