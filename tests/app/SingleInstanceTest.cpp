#include "app/InstanceCommand.h"
#include "app/SingleInstance.h"
#include "support/LogCapture.h"

#include <QLocalSocket>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>

#include <gtest/gtest.h>

#include <sys/stat.h>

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

} // namespace
