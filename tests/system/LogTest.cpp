#include "system/Log.h"
#include "support/LogCapture.h"
#include "system/linux/JournalLogWriter.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryFile>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

using namespace quenza;
using ::testing::ElementsAre;

namespace {

const char* const childFlag = "QUENZA_LOG_CHILD";

// Restores the default logging rules after a test that changed them.
struct FilterRulesGuard {
    ~FilterRulesGuard() { QLoggingCategory::setFilterRules(QString()); }
};

QString readAll(std::FILE* file)
{
    std::rewind(file);
    QByteArray data;
    char chunk[256];
    while (const size_t n = std::fread(chunk, 1, sizeof chunk, file))
        data.append(chunk, static_cast<qsizetype>(n));
    return QString::fromUtf8(data);
}

} // namespace

TEST(Log, CategoriesShareTheSubsystemAndStartWithDebugOff)
{
    const QLoggingCategory* categories[] = {&Log::app(), &Log::hotkey(), &Log::selection(),
                                            &Log::translate()};
    const char* names[] = {"app", "hotkey", "selection", "translate"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(QByteArray(categories[i]->categoryName()), QByteArray(QUENZA_APP_ID ".") + names[i]);
        EXPECT_FALSE(categories[i]->isDebugEnabled()) << names[i];
        EXPECT_TRUE(categories[i]->isCriticalEnabled()) << names[i];
    }
    EXPECT_EQ(&Log::app(), &Log::app());
}

TEST(Log, LoggingRulesSwitchDebugOnPerCategory)
{
    FilterRulesGuard guard;
    QLoggingCategory::setFilterRules(QStringLiteral(QUENZA_APP_ID ".translate.debug=true"));
    EXPECT_TRUE(Log::translate().isDebugEnabled());
    EXPECT_FALSE(Log::app().isDebugEnabled());
    QLoggingCategory::setFilterRules(QStringLiteral(QUENZA_APP_ID ".*.debug=true"));
    EXPECT_TRUE(Log::app().isDebugEnabled());
    EXPECT_TRUE(Log::selection().isDebugEnabled());
}

TEST(Log, HandlerRoutesOwnCategoriesOnlyAndSkipsDisabledArguments)
{
    LogCapture capture;
    int conversions = 0;
    const auto argument = [&] {
        ++conversions;
        return QStringLiteral("x");
    };
    qCDebug(Log::app()).noquote() << argument();
    qCCritical(Log::translate()).noquote() << QStringLiteral("history SQL: %1").arg(QStringLiteral("boom"));
    static const QLoggingCategory foreign("org.other.app");
    qCCritical(foreign) << "not ours";
    static const QLoggingCategory lookalike(QUENZA_APP_ID "x.app");
    qCCritical(lookalike) << "not ours either";

    EXPECT_EQ(conversions, 0);
    EXPECT_THAT(capture.lines(), ElementsAre(LogCapture::Line{"translate", QtCriticalMsg,
                                                              QStringLiteral("history SQL: boom")}));

    FilterRulesGuard guard;
    QLoggingCategory::setFilterRules(QStringLiteral(QUENZA_APP_ID ".app.debug=true"));
    qCDebug(Log::app()).noquote() << argument();
    EXPECT_EQ(conversions, 1);
    EXPECT_EQ(capture.lines().last(), (LogCapture::Line{"app", QtDebugMsg, QStringLiteral("x")}));
}

TEST(Log, WholeNumbersNeverFail)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {3.9, "3"},
        {-3.9, "-3"},
        {120.0, "120"},
        {9223372036854774784.0, "9223372036854774784"}, // the largest double below 2^63
        {-9223372036854775808.0, "-9223372036854775808"},
        {9223372036854775808.0, "9.22337e+18"},
        {1e300, "1e+300"},
        {inf, "inf"},
        {-inf, "-inf"},
        {std::nan(""), "nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Log::wholeNumber(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(Log, ArgumentTexts)
{
    EXPECT_EQ(Log::fractional(300), QStringLiteral("300.000000"));
    EXPECT_EQ(Log::fractional(std::nan("")), QStringLiteral("nan"));
    EXPECT_EQ(Log::flag(true), QStringLiteral("true"));
    EXPECT_EQ(Log::optionalFlag(false), QStringLiteral("false"));
    EXPECT_EQ(Log::optionalFlag(std::nullopt), QStringLiteral("nil"));
    EXPECT_EQ(Log::optionalFlag(std::nullopt, u"未知"), QStringLiteral("未知"));
}

TEST(Log, CharacterCountsAreUserPerceived)
{
    const struct {
        QString text;
        qsizetype count;
    } cases[] = {
        {QString(), 0},
        {QStringLiteral("abc"), 3},
        {QStringLiteral("日本語"), 3},
        {QStringLiteral("e\u0301"), 1},                                    // combining accent
        {QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"), 1}, // one family emoji
        {QStringLiteral("\U0001F1EF\U0001F1F5!"), 2},                      // flag + "!"
    };
    for (const auto& c : cases)
        EXPECT_EQ(Log::characterCount(c.text), c.count) << qPrintable(c.text);
}

TEST(JournalLogWriter, FieldsCarrySubsystemCategoryAndLevel)
{
    EXPECT_THAT(JournalLogWriter::journalFields("translate", QtCriticalMsg, QStringLiteral("错误: x")),
                ElementsAre(QByteArray("MESSAGE=错误: x"), QByteArray("PRIORITY=3"),
                            QByteArray("SUBSYSTEM=" QUENZA_APP_ID), QByteArray("CATEGORY=translate"),
                            QByteArray("LEVEL=error")));
    const struct {
        QtMsgType level;
        const char* priority;
        const char* name;
    } levels[] = {{QtDebugMsg, "PRIORITY=7", "LEVEL=debug"},
                  {QtInfoMsg, "PRIORITY=6", "LEVEL=info"},
                  {QtWarningMsg, "PRIORITY=4", "LEVEL=warning"},
                  {QtFatalMsg, "PRIORITY=2", "LEVEL=fatal"}};
    for (const auto& l : levels) {
        const QList<QByteArray> fields = JournalLogWriter::journalFields("app", l.level, QString());
        EXPECT_EQ(fields.at(1), QByteArray(l.priority));
        EXPECT_EQ(fields.at(4), QByteArray(l.name));
    }
}

TEST(JournalLogWriter, WithoutTheJournalSocketLinesGoToTheStream)
{
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    JournalLogWriter writer(QStringLiteral("/nonexistent/journal/socket"), stream);
    EXPECT_FALSE(writer.usesJournal());
    writer.write("selection", QtDebugMsg, QStringLiteral("边界: 矩形为空"));
    writer.write("translate", QtCriticalMsg, QStringLiteral("two\nlines"));
    EXPECT_EQ(readAll(stream), QStringLiteral(QUENZA_APP_ID " selection debug: 边界: 矩形为空\n" QUENZA_APP_ID
                                                            " translate error: two\nlines\n"));
    std::fclose(stream);
}

TEST(JournalLogWriter, WithTheSocketLinesGoToTheJournalAndARefusedLineToTheStream)
{
    QTemporaryFile socket; // stands in for the journal's socket: only its existence is looked at
    ASSERT_TRUE(socket.open());
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    QList<QList<QByteArray>> sent;
    bool accept = true;
    JournalLogWriter writer(socket.fileName(), stream, [&](const QList<QByteArray>& fields) {
        sent.append(fields);
        return accept;
    });
    EXPECT_TRUE(writer.usesJournal());
    writer.write("hotkey", QtDebugMsg, QStringLiteral("快捷键唤起"));
    EXPECT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.value(0),
              JournalLogWriter::journalFields("hotkey", QtDebugMsg, QStringLiteral("快捷键唤起")));
    EXPECT_EQ(readAll(stream), QString());

    accept = false;
    writer.write("app", QtCriticalMsg, QStringLiteral("lost?"));
    EXPECT_EQ(sent.size(), 2);
    EXPECT_EQ(readAll(stream), QStringLiteral(QUENZA_APP_ID " app error: lost?\n"));
    std::fclose(stream);
}

// Runs in a child process started by the test below: the installed handler and the rules from the
// environment, as the application has them.
TEST(LogChild, WritesOneLineOfEachLevel)
{
    if (qEnvironmentVariableIsEmpty(childFlag))
        GTEST_SKIP() << "runs only as a child process";
    Log::installMessageHandler(std::make_unique<JournalLogWriter>(QString(), stderr));
    qCDebug(Log::hotkey()).noquote() << QStringLiteral("快捷键唤起");
    qCCritical(Log::translate()).noquote() << QStringLiteral("history: 打开 SQLite 失败");
}

TEST(Log, EnvironmentRulesReachTheInstalledHandler)
{
    const auto run = [](const QString& rules) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(childFlag), QStringLiteral("1"));
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        if (!rules.isEmpty())
            environment.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=LogChild.*"), QStringLiteral("--gtest_brief=1")});
        EXPECT_TRUE(child.waitForFinished(30000));
        EXPECT_EQ(child.exitCode(), 0);
        return QString::fromUtf8(child.readAllStandardError());
    };
    const QString debugLine = QStringLiteral(QUENZA_APP_ID " hotkey debug: 快捷键唤起\n");
    const QString errorLine = QStringLiteral(QUENZA_APP_ID " translate error: history: 打开 SQLite 失败\n");

    const QString quiet = run(QString());
    EXPECT_FALSE(quiet.contains(debugLine)) << qPrintable(quiet);
    EXPECT_TRUE(quiet.contains(errorLine)) << qPrintable(quiet);

    const QString verbose = run(QStringLiteral(QUENZA_APP_ID ".*.debug=true"));
    EXPECT_TRUE(verbose.contains(debugLine)) << qPrintable(verbose);
    EXPECT_TRUE(verbose.contains(errorLine)) << qPrintable(verbose);
}
