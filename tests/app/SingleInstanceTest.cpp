#include "app/InstanceCommand.h"
#include "app/SingleInstance.h"
#include "support/LogCapture.h"
#include "support/ProgramHome.h"
#include "system/RelaunchCommand.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quenza;
using Kind = InstanceCommand::Kind;

namespace {

TEST(InstanceCommandTest, KnownArgumentsOnly)
{
    struct Case {
        QStringList arguments;
        std::optional<Kind> kind;
    };
    const Case cases[] = {
        {{}, Kind::showMenu},
        {{QStringLiteral("--panel")}, Kind::panel},
        {{QStringLiteral("--screenshot")}, Kind::screenshot},
        {{QStringLiteral("--history")}, Kind::history},
        {{QStringLiteral("--settings")}, Kind::settings},
        {{QStringLiteral("quenza://auth/callback?token=t&email=a%40b.c")}, Kind::callbackURL},
        {{QStringLiteral("--quit")}, std::nullopt},
        {{QStringLiteral("--panel"), QStringLiteral("--history")}, std::nullopt},
        {{QStringLiteral("https://example.com/")}, std::nullopt},
        {{QStringLiteral("quenza://a b")}, std::nullopt},
        {{QStringLiteral("quenza://x?") + QString(9000, u'a')}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<InstanceCommand> command = InstanceCommand::fromArguments(c.arguments);
        EXPECT_EQ(command.has_value(), c.kind.has_value()) << c.arguments.join(u' ').left(60).toStdString();
        if (command && c.kind) {
            EXPECT_EQ(command->kind, *c.kind);
        }
    }
}

TEST(InstanceCommandTest, MessagesRoundTripAndBadOnesAreNone)
{
    const QStringList arguments{QStringLiteral("quenza://auth?token=ä")};
    EXPECT_EQ(InstanceCommand::decode(InstanceCommand::encode(arguments)), arguments);
    EXPECT_EQ(InstanceCommand::decode("not json"), std::nullopt);
    EXPECT_EQ(InstanceCommand::decode(R"({"a":1})"), std::nullopt);
    EXPECT_EQ(InstanceCommand::decode(R"(["x", 2])"), std::nullopt);
    EXPECT_EQ(InstanceCommand::decode(QByteArray(InstanceCommand::maxMessageBytes + 1, ' ')), std::nullopt);
}

class SingleInstanceTest : public testing::Test {
protected:
    QTemporaryDir folder;
};

TEST_F(SingleInstanceTest, SecondStartHandsItsArgumentsToTheFirst)
{
    SingleInstance first(folder.path());
    ASSERT_TRUE(first.becomePrimary());
    SingleInstance second(folder.path());
    EXPECT_FALSE(second.becomePrimary());

    QSignalSpy received(&first, &SingleInstance::argumentsReceived);
    // The sender blocks while it waits, as a second process would; the first answers meanwhile.
    const QStringList arguments{QStringLiteral("--history")};
    QFuture<bool> sent = QtConcurrent::run([&] {
        SingleInstance other(folder.path());
        return other.sendToPrimary(arguments, std::chrono::seconds(3));
    });
    ASSERT_TRUE(received.wait(5000));
    EXPECT_TRUE(sent.result());
    EXPECT_EQ(received.first().first().toStringList(), arguments);

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(first.socketPath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u) << "the socket is the user's only";
}

TEST_F(SingleInstanceTest, MalformedAndOverlongMessagesAreDroppedWithALogLine)
{
    LogCapture log;
    QLoggingCategory::setFilterRules(QStringLiteral(QUENZA_APP_ID ".*.debug=true"));
    SingleInstance first(folder.path());
    ASSERT_TRUE(first.becomePrimary());
    QSignalSpy received(&first, &SingleInstance::argumentsReceived);
    for (const QByteArray& message : {QByteArray("garbage"), QByteArray(20000, '[')}) {
        QLocalSocket socket;
        socket.connectToServer(first.socketPath());
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(message);
        socket.flush();
        QTest::qWait(50);
        socket.disconnectFromServer();
        QTest::qWait(100);
    }
    EXPECT_EQ(received.size(), 0);
    EXPECT_TRUE(log.texts().contains(QStringLiteral("实例消息: 格式不符, 忽略")));
    EXPECT_TRUE(log.texts().contains(QStringLiteral("实例消息: 过长, 忽略")));
    QLoggingCategory::setFilterRules(QString());
}

TEST_F(SingleInstanceTest, NobodyListeningIsAFailedHandOver)
{
    SingleInstance lone(folder.path());
    EXPECT_FALSE(lone.sendToPrimary({}, std::chrono::milliseconds(200)));
}

TEST_F(SingleInstanceTest, AWaitingStartTakesTheLockOnceTheHolderLetsGo)
{
    auto ending = std::make_unique<SingleInstance>(folder.path());
    ASSERT_TRUE(ending->becomePrimary());

    QElapsedTimer elapsed;
    elapsed.start();
    SingleInstance impatient(folder.path());
    EXPECT_FALSE(impatient.becomePrimary(std::chrono::milliseconds(300)));
    EXPECT_GE(elapsed.elapsed(), 300);

    QFuture<bool> waiting = QtConcurrent::run([this] {
        SingleInstance next(folder.path());
        return next.becomePrimary(std::chrono::seconds(5));
    });
    QTest::qWait(700);
    EXPECT_FALSE(waiting.isFinished()) << "the lock is still held";
    ending.reset();
    EXPECT_TRUE(waiting.result());
}

const passwd* otherUser()
{
    return ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
}

// A process of another user listening on `path`: it binds the socket as root, then gives up root
// before it listens, so that its peer credentials are the other user's. It reports how many bytes
// it received on its one connection.
class OtherUsersListener {
public:
    OtherUsersListener(const QString& path, const passwd& user)
    {
        const QByteArray native = QFile::encodeName(path);
        if (::pipe(m_ready) != 0 || ::pipe(m_report) != 0)
            return;
        m_pid = ::fork();
        if (m_pid != 0)
            return;
        ::alarm(10);
        const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, native.constData(), sizeof address.sun_path - 1);
        if (::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::setgid(user.pw_gid) != 0 || ::setuid(user.pw_uid) != 0 || ::listen(server, 1) != 0)
            ::_exit(2);
        ::write(m_ready[1], "r", 1);
        const int connection = ::accept(server, nullptr, nullptr);
        qint64 total = 0;
        char buffer[4096];
        for (ssize_t got; (got = ::read(connection, buffer, sizeof buffer)) > 0;)
            total += got;
        ::write(m_report[1], &total, sizeof total);
        ::_exit(0);
    }
    ~OtherUsersListener()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        for (int fd : {m_ready[0], m_ready[1], m_report[0], m_report[1]})
            if (fd >= 0)
                ::close(fd);
    }

    bool waitUntilListening()
    {
        char byte = 0;
        return m_pid > 0 && ::read(m_ready[0], &byte, 1) == 1;
    }
    std::optional<qint64> bytesReceived()
    {
        qint64 total = -1;
        if (::read(m_report[0], &total, sizeof total) != sizeof total)
            return std::nullopt;
        return total;
    }

private:
    pid_t m_pid = -1;
    int m_ready[2] = {-1, -1};
    int m_report[2] = {-1, -1};
};

TEST_F(SingleInstanceTest, NothingIsSentToAProgramOfAnotherUser)
{
    const passwd* user = otherUser();
    if (!user)
        GTEST_SKIP() << "needs root and a user \"nobody\" to listen as another user";
    SingleInstance sender(folder.path());
    OtherUsersListener listener(sender.socketPath(), *user);
    ASSERT_TRUE(listener.waitUntilListening());

    LogCapture log;
    EXPECT_FALSE(sender.sendToPrimary({QStringLiteral("quenza://auth/callback?token=secret")},
                                      std::chrono::seconds(2)));
    EXPECT_EQ(listener.bytesReceived(), 0);
    EXPECT_TRUE(log.texts().contains(
        QStringLiteral("实例: %1 上监听的是其他用户的程序, 不发送参数").arg(sender.socketPath())))
        << qPrintable(log.texts().join(u'\n'));
}

// The environment of a start without XDG_RUNTIME_DIR, with its temporary and cache folders in a
// folder of the test's own.
class WithoutRuntimeDirectory : public testing::Test {
protected:
    WithoutRuntimeDirectory()
    {
        for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME"}) {
            if (qEnvironmentVariableIsSet(name))
                m_saved.emplace_back(name, qgetenv(name));
            else
                m_saved.emplace_back(name, std::nullopt);
        }
        qunsetenv("XDG_RUNTIME_DIR");
        QDir().mkpath(temp());
        qputenv("TMPDIR", QFile::encodeName(temp()));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_root.path() + QStringLiteral("/cache")));
    }
    ~WithoutRuntimeDirectory() override
    {
        for (const auto& [name, value] : m_saved) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }

    QString temp() const { return m_root.path() + QStringLiteral("/tmp"); }
    QString sharedRuntime() const
    {
        return temp() + QStringLiteral("/runtime-") +
               QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
    }
    QString fallback() const { return m_root.path() + QStringLiteral("/cache/" QUENZA_APP_ID); }

    static unsigned mode(const QString& path)
    {
        struct stat info {};
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777u : 0u;
    }
    static bool giveTo(const QString& path, const passwd& user)
    {
        return ::lchown(QFile::encodeName(path).constData(), user.pw_uid, user.pw_gid) == 0;
    }

    QTemporaryDir m_root;
    std::vector<std::pair<const char*, std::optional<QByteArray>>> m_saved;
};

TEST_F(WithoutRuntimeDirectory, OnlyAFolderOfTheUsersOwnIsTaken)
{
    const passwd* user = otherUser();
    const auto makePrivate = [](const QString& path) {
        return QDir().mkdir(path) && ::chmod(QFile::encodeName(path).constData(), 0700) == 0;
    };
    struct Case {
        const char* name;
        bool needsOtherUser;
        std::function<bool(const QString& runtime)> prepare;
        bool taken;
    };
    const Case cases[] = {
        {"missing: made private", false, [](const QString&) { return true; }, true},
        {"the user's own", false, makePrivate, true},
        {"another user's, made first and open to all", true,
         [&](const QString& runtime) {
             return QDir().mkdir(runtime) && ::chmod(QFile::encodeName(runtime).constData(), 0777) == 0 &&
                    giveTo(runtime, *user);
         },
         false},
        {"another user's link to a private folder", true,
         [&](const QString& runtime) {
             const QString target = m_root.path() + QStringLiteral("/elsewhere");
             return makePrivate(target) &&
                    ::symlink(QFile::encodeName(target).constData(),
                              QFile::encodeName(runtime).constData()) == 0 &&
                    giveTo(runtime, *user);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsOtherUser && !user)
            continue; // needs root and a user "nobody"
        QFile::remove(sharedRuntime());
        QDir(sharedRuntime()).removeRecursively();
        QDir(m_root.path() + QStringLiteral("/elsewhere")).removeRecursively();
        QDir(fallback()).removeRecursively();
        ASSERT_TRUE(c.prepare(sharedRuntime()));

        const QString expected = c.taken ? sharedRuntime() : fallback();
        SingleInstance instance;
        ASSERT_TRUE(instance.isUsable());
        EXPECT_EQ(instance.socketPath(), expected + QStringLiteral("/" QUENZA_APP_ID ".socket"));
        EXPECT_TRUE(instance.becomePrimary());
        EXPECT_EQ(mode(expected), 0700u);
        EXPECT_TRUE(QFile::exists(instance.socketPath()));
        if (!c.taken) {
            EXPECT_FALSE(QFile::exists(sharedRuntime() + QStringLiteral("/" QUENZA_APP_ID ".lock")));
        }
    }
}

TEST_F(WithoutRuntimeDirectory, WithoutAFolderOfItsOwnTheStartRefusesWithALogLine)
{
    const passwd* user = otherUser();
    if (!user)
        GTEST_SKIP() << "needs root and a user \"nobody\" to own folders";
    for (const QString& folder : {sharedRuntime(), fallback()}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(giveTo(folder, *user));
    }
    LogCapture log;
    SingleInstance instance;
    EXPECT_FALSE(instance.isUsable());
    EXPECT_FALSE(instance.becomePrimary());
    EXPECT_FALSE(instance.sendToPrimary({QStringLiteral("quenza://auth/callback?token=secret")},
                                        std::chrono::milliseconds(200)));
    EXPECT_TRUE(QDir(sharedRuntime()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_TRUE(QDir(fallback()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_TRUE(std::any_of(log.texts().cbegin(), log.texts().cend(), [](const QString& line) {
        return line.startsWith(QStringLiteral("实例: 没有只属于本用户 (权限 0700) 的目录"));
    })) << qPrintable(log.texts().join(u'\n'));
}

// The real program in a throwaway home of its own on the offscreen platform. Every process it
// started is ended by its pid when it goes.
class ProgramStarts : public testing::Test {
protected:
    ~ProgramStarts() override
    {
        for (const auto& process : m_processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    QProcess& start(const QStringList& arguments, bool relaunched = false)
    {
        // Nothing reaches the network.
        QProcessEnvironment environment =
            test::programHome(m_root.path(), QStringLiteral("http://127.0.0.1:9"),
                              QStringLiteral("http://127.0.0.1:9/appcast.xml"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QString::fromLatin1(RelaunchCommand::relaunchedVariable));
        if (relaunched)
            environment.insert(QString::fromLatin1(RelaunchCommand::relaunchedVariable), QStringLiteral("1"));
        auto& process = *m_processes.emplace_back(std::make_unique<QProcess>());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(QUENZA_PROGRAM_PATH), arguments);
        process.waitForStarted(5000);
        return process;
    }

    QString runtime() const { return m_root.path() + QStringLiteral("/run"); }
    QString socketPath() const { return runtime() + QStringLiteral("/" QUENZA_APP_ID ".socket"); }

    // Listening, and past the start-up wiring (a SIGTERM before it would not go through the quit path).
    static bool waitUntilRunning(QProcess& process)
    {
        QByteArray log;
        return QTest::qWaitFor(
            [&] {
                log += process.readAll();
                return log.contains("启动: ");
            },
            30000);
    }
    // SIGTERM, then whether it ended normally with status 0.
    static bool endNormally(QProcess& process)
    {
        process.terminate();
        return process.waitForFinished(15000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    QTemporaryDir m_root;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

TEST_F(ProgramStarts, TheCommandLineNoLongerShowsTheCallbackURLOnceItIsRead)
{
    QProcess& program = start({QStringLiteral("quenza://auth/callback?token=secret-token&email=a%40b.c")});
    ASSERT_TRUE(waitUntilRunning(program));
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(program.processId()));
    ASSERT_TRUE(commandLine.open(QIODevice::ReadOnly));
    const QByteArray shown = commandLine.readAll();
    EXPECT_TRUE(shown.startsWith(QByteArray(QUENZA_PROGRAM_PATH) + '\0'));
    EXPECT_FALSE(shown.contains("secret-token")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("quenza:")) << shown.toStdString();
    EXPECT_TRUE(endNormally(program));
}

TEST_F(ProgramStarts, ARestartWaitsForTheEndingInstanceAnOrdinaryStartHandsOverAtOnce)
{
    QProcess& ending = start({});
    ASSERT_TRUE(waitUntilRunning(ending));

    QProcess& restarted = start({}, true);
    EXPECT_FALSE(restarted.waitForFinished(1500))
        << "it neither handed over nor gave up while the old one runs";
    ASSERT_TRUE(endNormally(ending));
    ASSERT_TRUE(waitUntilRunning(restarted)) << "the restart became the running instance";

    QElapsedTimer elapsed;
    elapsed.start();
    QProcess& ordinary = start({QStringLiteral("--history")});
    ASSERT_TRUE(ordinary.waitForFinished(15000));
    EXPECT_EQ(ordinary.exitCode(), 0);
    EXPECT_LT(elapsed.elapsed(), 5000) << "an ordinary second start does not wait for the lock";
    EXPECT_TRUE(endNormally(restarted));
}

} // namespace
