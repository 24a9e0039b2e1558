#include "support/ProgramHome.h"

#include <QDir>
#include <QFile>

namespace quenza::test {

QProcessEnvironment programHome(const QString& root, const QString& cloudBaseUrl,
                                const QString& updateFeedUrl)
{
    for (const char* folder : {"home", "config", "data", "cache", "run"})
        QDir(root).mkpath(QString::fromLatin1(folder));
    const QString runtime = root + QStringLiteral("/run");
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("QUENZA_TEST_CLOUD_BASE_URL"), cloudBaseUrl);
    environment.insert(QStringLiteral("QUENZA_TEST_UPDATE_FEED_URL"), updateFeedUrl);
    environment.insert(QStringLiteral("QUENZA_LOG_TO_TERMINAL"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral(QUENZA_APP_ID ".*.debug=true"));
    return environment;
}

} // namespace quenza::test
