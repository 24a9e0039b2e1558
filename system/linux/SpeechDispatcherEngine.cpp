#include "system/linux/SpeechDispatcherEngine.h"

#include "system/linux/QtSpeechEngine.h"
#include "system/linux/SpeechDispatcherVoiceReader.h"

#include <QMetaObject>
#include <QStandardPaths>
#include <QtConcurrentRun>

#include <libspeechd.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace quenza {

struct SpeechDispatcherEngine::Connection {
    SPDConnection* spd = nullptr;
    std::size_t clientId = 0;

    ~Connection()
    {
        if (spd)
            spd_close(spd);
    }
};

// libspeechd's report callbacks carry no user data, only the client id of the connection: the
// engines are found by it. Guarded, because the callbacks run on libspeechd's reader thread
// while an engine may be going away on the GUI thread.
struct SpeechDispatcherReports {
    static std::mutex& mutex()
    {
        static std::mutex guard;
        return guard;
    }
    static std::unordered_map<std::size_t, SpeechDispatcherEngine*>& engines()
    {
        static std::unordered_map<std::size_t, SpeechDispatcherEngine*> byClient;
        return byClient;
    }

    static void deliver(std::size_t messageId, std::size_t clientId, SpeechDispatcherEngine::Report report)
    {
        const std::lock_guard lock(mutex());
        const auto it = engines().find(clientId);
        if (it == engines().end())
            return;
        SpeechDispatcherEngine* engine = it->second;
        // Posting is all that happens here; an engine destroyed before the event runs drops it.
        QMetaObject::invokeMethod(
            engine, [engine, messageId, report] { engine->onReport(messageId, report); }, Qt::QueuedConnection);
    }

    static void onBegin(std::size_t messageId, std::size_t clientId, SPDNotificationType)
    {
        deliver(messageId, clientId, SpeechDispatcherEngine::Report::started);
    }
    static void onEnd(std::size_t messageId, std::size_t clientId, SPDNotificationType)
    {
        deliver(messageId, clientId, SpeechDispatcherEngine::Report::finished);
    }
    static void onCancel(std::size_t messageId, std::size_t clientId, SPDNotificationType)
    {
        deliver(messageId, clientId, SpeechDispatcherEngine::Report::cancelled);
    }
};

namespace {

constexpr auto voicePrefix = QLatin1String("speechd:");

QByteArray defaultSocketPath()
{
    char* error = nullptr;
    SPDConnectionAddress* address = spd_get_default_address(&error);
    std::free(error);
    QByteArray path;
    if (address && address->method == SPD_METHOD_UNIX_SOCKET && address->unix_socket_name)
        path = address->unix_socket_name;
    if (address)
        SPDConnectionAddress__free(address);
    return path;
}

bool sendAll(int fd, QByteArrayView data)
{
    while (!data.isEmpty()) {
        const ssize_t sent = ::send(fd, data.data(), static_cast<size_t>(data.size()), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data = data.sliced(sent);
    }
    return true;
}

SPDConnection* openConnection()
{
    // Starts the daemon when it is not running yet. Another program starting it at the same
    // moment makes our start fail while its daemon comes up: then it is tried again for a while,
    // unless there is no daemon to wait for.
    const bool installed = !QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (;;) {
        char* error = nullptr;
        SPDConnection* spd = spd_open2("quenza", "main", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
        std::free(error);
        if (spd || !installed || std::chrono::steady_clock::now() >= deadline)
            return spd;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

} // namespace

std::unique_ptr<SpeechDispatcherEngine> SpeechDispatcherEngine::open()
{
    auto connection = std::make_unique<Connection>();
    connection->spd = openConnection();
    if (!connection->spd)
        return nullptr;
    const int clientId = spd_get_client_id(connection->spd);
    if (clientId < 0)
        return nullptr;
    connection->clientId = static_cast<std::size_t>(clientId);
    connection->spd->callback_begin = &SpeechDispatcherReports::onBegin;
    connection->spd->callback_end = &SpeechDispatcherReports::onEnd;
    connection->spd->callback_cancel = &SpeechDispatcherReports::onCancel;
    for (SPDNotification kind : {SPD_BEGIN, SPD_END, SPD_CANCEL}) {
        if (spd_set_notification_on(connection->spd, kind) != 0)
            return nullptr;
    }
    return std::unique_ptr<SpeechDispatcherEngine>(
        new SpeechDispatcherEngine(std::move(connection), defaultSocketPath()));
}

SpeechDispatcherEngine::SpeechDispatcherEngine(std::unique_ptr<Connection> connection, QByteArray socketPath)
    : m_connection(std::move(connection)), m_socketPath(std::move(socketPath))
{
    const std::lock_guard lock(SpeechDispatcherReports::mutex());
    SpeechDispatcherReports::engines()[m_connection->clientId] = this;
}

SpeechDispatcherEngine::~SpeechDispatcherEngine()
{
    {
        const std::lock_guard lock(SpeechDispatcherReports::mutex());
        SpeechDispatcherReports::engines().erase(m_connection->clientId);
    }
    spd_cancel(m_connection->spd);
}

QByteArray SpeechDispatcherEngine::daemonLanguage(const QString& tag)
{
    return tag.section(QLatin1Char('-'), 0, 0).toLower().toLatin1();
}

int SpeechDispatcherEngine::daemonRate(double rate)
{
    return static_cast<int>(std::lround(QtSpeechEngine::qtRate(rate) * 100.0));
}

QList<Voice> SpeechDispatcherEngine::listVoices(const QByteArray& socketPath, int timeoutMs)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.isEmpty() || static_cast<std::size_t>(socketPath.size()) >= sizeof(address.sun_path))
        return {};
    std::memcpy(address.sun_path, socketPath.constData(), static_cast<std::size_t>(socketPath.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return {};
    SpeechDispatcherVoiceReader reader;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
        sendAll(fd, "LIST SYNTHESIS_VOICES\r\n")) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        std::array<char, 65536> chunk{};
        while (!reader.isDone()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd waiting{fd, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) <= 0)
                break;
            const ssize_t got = ::recv(fd, chunk.data(), chunk.size(), 0);
            if (got <= 0)
                break;
            reader.addData(QByteArrayView(chunk.data(), got));
        }
        sendAll(fd, "QUIT\r\n");
    }
    ::close(fd);
    return reader.isDone() ? reader.voices() : QList<Voice>{};
}

QFuture<QList<Voice>> SpeechDispatcherEngine::installedVoices(const QString&) const
{
    // The daemon ignores a language given to the listing: every voice comes, once a day or once a
    // window, never cached.
    return QtConcurrent::run([path = m_socketPath] { return listVoices(path, 10000); });
}

std::optional<Voice> SpeechDispatcherEngine::voiceWithIdentifier(const QString& identifier) const
{
    if (!identifier.startsWith(voicePrefix) || identifier.size() == voicePrefix.size())
        return std::nullopt;
    const QString name = identifier.sliced(voicePrefix.size());
    return Voice{identifier, name, {}, VoiceQuality::Default};
}

std::optional<Voice> SpeechDispatcherEngine::voiceForLanguage(const QString&) const
{
    return std::nullopt;
}

void SpeechDispatcherEngine::speak(const SpeechUtterance& utterance)
{
    SPDConnection* spd = m_connection->spd;
    const QString language = utterance.voice && !utterance.voice->language.isEmpty() ? utterance.voice->language
                                                                                      : utterance.language;
    // The language first: setting it lets the daemon choose again, and a chosen voice then wins.
    if (!utterance.language.isEmpty())
        spd_set_language(spd, daemonLanguage(utterance.language).constData());
    if (utterance.voice)
        spd_set_synthesis_voice(spd, utterance.voice->name.toUtf8().constData());
    spd_set_voice_rate(spd, daemonRate(utterance.rate));
    spd_say(spd, SPD_TEXT, QtSpeechEngine::spokenText(utterance.text, language).toUtf8().constData());
}

void SpeechDispatcherEngine::stopImmediately()
{
    spd_cancel(m_connection->spd);
}

void SpeechDispatcherEngine::onReport(std::size_t messageId, Report report)
{
    if (report == Report::started) {
        m_speaking = messageId;
        emit didStart();
        return;
    }
    // A message cancelled before it began was never reported as started.
    if (m_speaking != messageId)
        return;
    m_speaking.reset();
    if (report == Report::finished)
        emit didFinish();
    else
        emit didCancel();
}

} // namespace quenza
