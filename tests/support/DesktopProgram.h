#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace quenza::test {

// A real desktop program started for a test, with a throwaway profile folder, found by its
// window and stopped by its pid when the test is done.
class DesktopProgram {
public:
    DesktopProgram();
    ~DesktopProgram();
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

    // Whose window counts: the started process's own, or any (a launcher script's child draws it).
    enum class WindowOwner { StartedProcess, AnyProcess };

    // Starts the program and waits, at most timeoutMs, for a visible window whose class is
    // windowClass; false when it does not come up.
    bool start(const QString& program, const QStringList& arguments, const QString& windowClass,
               WindowOwner owner = WindowOwner::StartedProcess, int timeoutMs = 30000);
    void stop();

    // A folder of its own for profiles and files, removed with the object.
    QString profile() const { return m_profile.path(); }
    QProcessEnvironment& environment() { return m_environment; }
    QString window() const { return m_window; }
    qint64 pid() const { return m_process.processId(); }
    QByteArray output();

    // Gives the window the keyboard focus (through the window manager when there is one).
    bool focus();
    QRect geometry() const;
    QString title() const;
    bool moveTo(int x, int y);
    bool resize(int width, int height);

private:
    QProcess m_process;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QTemporaryDir m_profile;
    QString m_window;
    qint64 m_windowPid = 0; // the process drawing the window, when a launcher started it
};

// Runs xdotool with the arguments; its output, or none when it failed or took over 10 s.
std::optional<QByteArray> xdotoolOutput(const QStringList& arguments);

} // namespace quenza::test
