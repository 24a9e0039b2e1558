#pragma once

#include "system/SpeechEngine.h"

#include <QByteArray>

#include <cstddef>
#include <memory>
#include <optional>

namespace quenza {

// The speech engine on speech-dispatcher (libspeechd). An utterance without a voice sets only
// its language and lets the daemon pick the voice, so speaking never lists voices; the list is
// read straight from the daemon's socket, on a worker thread, for the voice picker only. The
// daemon's reports (start, end, cancel) come on libspeechd's thread and are handed to the GUI
// thread.
class SpeechDispatcherEngine final : public SpeechEngine {
    Q_OBJECT

public:
    // None when speech-dispatcher can neither be reached nor started.
    static std::unique_ptr<SpeechDispatcherEngine> open();
    ~SpeechDispatcherEngine() override;

    QFuture<QList<Voice>> installedVoices(const QString& language) const override;
    // "speechd:name" names its voice; whether it is installed is the daemon's business (it falls
    // back to the language's voice).
    std::optional<Voice> voiceWithIdentifier(const QString& identifier) const override;
    std::optional<Voice> voiceForLanguage(const QString& language) const override;
    void speak(const SpeechUtterance& utterance) override;
    void stopImmediately() override;

    // The daemon's language for a BCP-47 tag: its primary language ("ja" for "ja-JP").
    static QByteArray daemonLanguage(const QString& tag);
    // The daemon's rate (-100 to 100) from the 0-to-1 scale.
    static int daemonRate(double rate);

    // Blocking: the voices the daemon at this socket lists, folded; none when it cannot be
    // asked within `timeoutMs`.
    static QList<Voice> listVoices(const QByteArray& socketPath, int timeoutMs);

private:
    struct Connection;
    enum class Report { started, finished, cancelled };

    SpeechDispatcherEngine(std::unique_ptr<Connection> connection, QByteArray socketPath);
    void onReport(std::size_t messageId, Report report);

    std::unique_ptr<Connection> m_connection;
    QByteArray m_socketPath;
    // The message the daemon is speaking, once it has said so.
    std::optional<std::size_t> m_speaking;

    friend struct SpeechDispatcherReports;
};

} // namespace quenza
