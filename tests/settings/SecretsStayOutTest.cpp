// After a sign-in and a key change, the secrets are in the desktop keychain and nowhere else:
// not in any file the stores write, not in a log line, not on standard output or error.
#include "settings/AuthStore.h"
#include "settings/BillingStore.h"
#include "settings/KeychainStore.h"
#include "support/ScopedKeychainBackend.h"
#include "system/linux/LibsecretSecretStore.h"
#include "settings/SettingsStore.h"
#include "settings/UserDefaults.h"
#include "support/LocalHttpServer.h"
#include "support/TemporaryXdgHome.h"

#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QTemporaryFile>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace quenza;
using test::LocalHttpServer;

namespace {

// Sends one file descriptor to a temporary file until restored.
class CapturedDescriptor {
public:
    explicit CapturedDescriptor(int fd) : m_fd(fd)
    {
        m_file.open();
        std::fflush(nullptr);
        m_saved = ::dup(fd);
        ::dup2(m_file.handle(), fd);
    }
    QByteArray restore()
    {
        std::fflush(nullptr);
        ::dup2(m_saved, m_fd);
        ::close(m_saved);
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    int m_fd;
    int m_saved = -1;
    QTemporaryFile m_file;
};

QStringList s_logLines;
void collect(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    s_logLines.append(QString::fromUtf8(context.category) + u' ' + message);
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

TEST(SecretsStayOut, AfterSignInAndAKeyChange)
{
    const QString emailToken = QStringLiteral("tok-SECRET-7f3a");
    const QString webToken = QStringLiteral("web-SECRET-91c2");
    const QString apiKey = QStringLiteral("sk-SECRET-b44e");

    test::TemporaryXdgHome home;
    LibsecretSecretStore keyring;
    test::ScopedKeychainBackend keychain{keyring};
    LocalHttpServer server;
    QNetworkAccessManager network;
    server.enqueue(
        LocalHttpServer::Reply(200).body(R"({"token":")" + emailToken.toUtf8() + R"(","email":"a@b.c"})"));
    server.enqueue(LocalHttpServer::Reply(401).body(R"({"error":"expired"})"));

    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(&collect);
    CapturedDescriptor out(STDOUT_FILENO);
    CapturedDescriptor err(STDERR_FILENO);
    {
        UserDefaults defaults(UserDefaults::standardFilePath());
        AuthStore auth([&] { return server.url(); }, defaults, network, [](const QUrl&) { return true; });
        bool verified = false;
        auth.verify(QStringLiteral("a@b.c"), QStringLiteral("123"), [&](const auto&) { verified = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return verified; }, 5000));

        BillingStore billing([&] { return server.url(); },
                             [] { return KeychainStore::read(KeychainStore::sessionTokenItem); }, network,
                             {});
        bool refreshed = false;
        billing.refresh([&] { refreshed = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return refreshed; }, 5000));

        auth.signInWithGoogle({});
        auth.handleCallbackURL(QUrl(QStringLiteral("quenza://auth?token=") + webToken));

        SettingsStore settings(defaults);
        settings.setUseCustomBackend(true);
        settings.setApiBaseURLString(server.url().toString());
        settings.setByoApiKey(apiKey);
        (void)settings.config();
        SettingsStore reloaded(defaults);
        (void)reloaded.config();
    }
    const QByteArray stdoutText = out.restore();
    const QByteArray stderrText = err.restore();
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    EXPECT_EQ(KeychainStore::read(KeychainStore::sessionTokenItem), webToken);
    EXPECT_EQ(KeychainStore::read(KeychainStore::byoApiKeyItem), apiKey);
    EXPECT_EQ(server.requests().at(1).header("Authorization"), "Bearer " + emailToken.toUtf8());

    QStringList writtenFiles;
    for (QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();)
        writtenFiles.append(it.next());
    EXPECT_TRUE(writtenFiles.contains(UserDefaults::standardFilePath())) << "the preferences were written";

    for (const QString& secret : {emailToken, webToken, apiKey}) {
        for (const QString& path : writtenFiles) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_FALSE(file.readAll().contains(secret.toUtf8())) << path.toStdString();
        }
        for (const QString& line : s_logLines)
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
        EXPECT_FALSE(stdoutText.contains(secret.toUtf8()));
        EXPECT_FALSE(stderrText.contains(secret.toUtf8()));
    }

    KeychainStore::write(KeychainStore::sessionTokenItem, std::nullopt);
    KeychainStore::write(KeychainStore::byoApiKeyItem, std::nullopt);
}

} // namespace
