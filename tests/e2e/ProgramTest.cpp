#include "AccessibleTree.h"
#include "QuenzaSession.h"

#include "history/HistoryStore.h"
#include "support/ChatCompletionEvents.h"
#include "settings/UserDefaults.h"
#include "support/TextAppProcess.h"

#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

using namespace quenza;
using namespace quenza::test;
using namespace std::chrono_literals;

namespace {

const QString app = QStringLiteral("quenza");

LocalHttpServer::Reply streamed(const QStringList& pieces)
{
    LocalHttpServer::Reply reply(200);
    reply.header("Content-Type", "text/event-stream");
    for (const QString& piece : pieces)
        reply.piece(pieceEvent(piece)).pause(50ms);
    reply.piece(doneEvent());
    return reply;
}

bool shows(const QString& text, std::chrono::milliseconds timeout = 10s)
{
    return QTest::qWaitFor([&] { return AccessibleTree::texts(app).join(u'\n').contains(text); },
                           int(timeout.count()));
}

qsizetype translationRequests(const LocalHttpServer& server)
{
    qsizetype count = 0;
    for (const auto& request : server.requests()) {
        if (request.target.contains("chat/completions") || request.target.contains("v1/translate"))
            ++count;
    }
    return count;
}

class ProgramTest : public testing::Test {
protected:
    // The source texts, whatever the desktop's language.
    void SetUp() override { session.preferences().set(QStringLiteral("appLanguage"), QStringLiteral("zh-Hans")); }
    void useLocalService()
    {
        UserDefaults& preferences = session.preferences();
        preferences.set(QStringLiteral("useCustomBackend"), true);
        preferences.set(QStringLiteral("apiBaseURL"), session.server.url().toString());
        preferences.set(QStringLiteral("modelName"), QStringLiteral("test-model"));
        preferences.set(QStringLiteral("defaultTargetLanguage"), QStringLiteral("chinese"));
    }
    void laterLaunch() { session.preferences().set(QStringLiteral("hasCompletedOnboarding"), true); }
    void startAndWaitForDoubleShift()
    {
        ASSERT_TRUE(session.start());
        ASSERT_TRUE(session.waitForLog(QStringLiteral("事件监听启动: true"), 15s)) << session.logLines().join(u'\n').toStdString();
    }
    void TearDown() override
    {
        if (HasFailure())
            std::cerr << session.logLines().join(u'\n').toStdString() << '\n';
    }

    QuenzaSession session;
};

TEST_F(ProgramTest, FirstStartShowsOnboardingAndItsEndStartsTheDoubleShift)
{
    useLocalService();
    session.startHelper(QStringLiteral("openbox"));
    ASSERT_TRUE(session.start());
    ASSERT_TRUE(session.waitForLog(QStringLiteral("⌃⌥Q 注册: true")));
    ASSERT_TRUE(shows(QStringLiteral("欢迎使用 Quenza")));
    EXPECT_FALSE(session.logLines().join(u'\n').contains(QStringLiteral("事件监听启动")));

    // Control-Alt-Q already works while the card shows.
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+q")}));
    EXPECT_TRUE(session.waitForLog(QStringLiteral("快捷键唤起")));

    ASSERT_TRUE(AccessibleTree::press(app, QStringLiteral("跳过")));
    EXPECT_TRUE(session.waitForLog(QStringLiteral("事件监听启动: true"), 15s));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return UserDefaults(session.preferencesPath()).boolValue(QStringLiteral("hasCompletedOnboarding"));
        },
        3000));
    EXPECT_EQ(session.terminate(), 0);
    EXPECT_FALSE(session.sanitizerReported());
}

TEST_F(ProgramTest, DoubleShiftTranslatesTheSelectionAndWritesItBack)
{
    useLocalService();
    laterLaunch();
    session.startHelper(QStringLiteral("openbox"));
    TextAppProcess text;
    ASSERT_TRUE(text.start(QStringLiteral(QUENZA_TEXTAPP_PATH)));
    ASSERT_EQ(text.command(QStringLiteral("set-field Good morning everyone")), "ok");
    ASSERT_EQ(text.command(QStringLiteral("set-clipboard")), "ok");
    const QByteArray clipboard = text.clipboardDigest();
    startAndWaitForDoubleShift();

    ASSERT_TRUE(text.focus());
    ASSERT_EQ(text.command(QStringLiteral("select-field 0 21")), "ok");
    session.server.enqueue(streamed({QStringLiteral("大家"), QStringLiteral("早上好")}));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("shift"), QStringLiteral("shift")}));
    ASSERT_TRUE(shows(QStringLiteral("大家早上好")));
    EXPECT_EQ(translationRequests(session.server), 1);

    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+Return")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return text.fieldText() == QStringLiteral("大家早上好"); }, 5000))
        << text.fieldText().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return text.clipboardDigest() == clipboard; }, 5000))
        << "the user's clipboard is as it was";

    HistoryStore history([] { return true; }, session.dataHome() + QStringLiteral("/Quenza/history.sqlite"));
    EXPECT_EQ(history.latestTranslation(QStringLiteral("Good morning everyone"), Language::chinese),
              QStringLiteral("大家早上好"));

    // The same request again is answered from the history.
    ASSERT_EQ(text.command(QStringLiteral("set-field Good morning everyone")), "ok");
    ASSERT_TRUE(text.focus());
    ASSERT_EQ(text.command(QStringLiteral("select-field 0 21")), "ok");
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("shift"), QStringLiteral("shift")}));
    ASSERT_TRUE(session.waitForLog(QStringLiteral("快捷键唤起")));
    EXPECT_TRUE(shows(QStringLiteral("大家早上好")));
    QTest::qWait(300);
    EXPECT_EQ(translationRequests(session.server), 1);
    EXPECT_EQ(session.terminate(), 0);
    EXPECT_FALSE(session.sanitizerReported());
}

void clearSessionToken()
{
    QProcess::execute(QStringLiteral("secret-tool"), {QStringLiteral("clear"), QStringLiteral("service"),
                                                      QStringLiteral(QUENZA_APP_ID), QStringLiteral("account"),
                                                      QStringLiteral("session-token")});
}

QString storedSessionToken()
{
    QProcess lookup;
    lookup.start(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("service"),
                                                 QStringLiteral(QUENZA_APP_ID), QStringLiteral("account"),
                                                 QStringLiteral("session-token")});
    lookup.waitForFinished(5000);
    return QString::fromUtf8(lookup.readAllStandardOutput()).trimmed();
}

TEST_F(ProgramTest, WithoutSessionTheSignInWindowOpensAndTheWebSignInCompletesThroughASecondStart)
{
    clearSessionToken();
    laterLaunch();
    session.startHelper(QStringLiteral("openbox"));
    TextAppProcess text;
    ASSERT_TRUE(text.start(QStringLiteral(QUENZA_TEXTAPP_PATH)));
    ASSERT_EQ(text.command(QStringLiteral("set-field Good morning")), "ok");
    startAndWaitForDoubleShift();
    ASSERT_TRUE(text.focus());
    ASSERT_EQ(text.command(QStringLiteral("select-field 0 12")), "ok");
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("shift"), QStringLiteral("shift")}));
    ASSERT_TRUE(shows(QStringLiteral("登录 Quenza")));
    EXPECT_TRUE(session.server.requests().isEmpty()) << "the server sees nothing";
    EXPECT_FALSE(session.logLines().join(u'\n').contains(QStringLiteral("快捷键唤起")));

    ASSERT_TRUE(AccessibleTree::press(app, QStringLiteral("用 Google 登录")));
    QString opened;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QFile log(session.browserLogPath());
            opened = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
            return !opened.isEmpty();
        },
        10000));
    EXPECT_TRUE(opened.contains(session.server.url(QStringLiteral("auth/google/start")).toString())) << opened.toStdString();

    EXPECT_EQ(session.startAgain({QStringLiteral("quenza://auth/callback?token=tok-e2e&email=e2e%40example.com")}), 0);
    EXPECT_TRUE(QTest::qWaitFor([] { return storedSessionToken() == QStringLiteral("tok-e2e"); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return UserDefaults(session.preferencesPath()).text(QStringLiteral("accountEmail")) ==
                   QStringLiteral("e2e@example.com");
        },
        5000));
    EXPECT_EQ(session.terminate(), 0);
    clearSessionToken();
}

TEST_F(ProgramTest, CallbackUrlWithoutWaitingSignInIsIgnored)
{
    laterLaunch();
    ASSERT_TRUE(session.start());
    ASSERT_TRUE(session.waitForLog(QStringLiteral("⌃⌥Q 注册")));
    EXPECT_EQ(session.startAgain({QStringLiteral("quenza://auth/callback?token=t&email=a%40b.c")}), 0);
    EXPECT_TRUE(session.waitForLog(QStringLiteral("没有等待中的网页登录, 忽略回调")));
    EXPECT_EQ(session.startAgain({QStringLiteral("--no-such-thing")}), 0);
    EXPECT_TRUE(session.waitForLog(QStringLiteral("实例消息: 未知参数, 忽略")));
    EXPECT_EQ(session.terminate(), 0);
}

TEST_F(ProgramTest, ScreenshotOfRenderedTextOpensThePanelTranslating)
{
    useLocalService();
    laterLaunch();
    QLabel words(QStringLiteral("Good morning"));
    QFont font;
    font.setPixelSize(48);
    words.setFont(font);
    words.setStyleSheet(QStringLiteral("background: white; color: black; padding: 24px"));
    words.setAutoFillBackground(true);
    words.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    words.move(300, 300);
    words.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&words));
    QTest::qWait(100);
    const QRect area = words.geometry();
    ASSERT_TRUE(session.start());
    ASSERT_TRUE(session.waitForLog(QStringLiteral("⌃⌥Q 注册")));

    session.server.enqueue(streamed({QStringLiteral("早上好")}));
    EXPECT_EQ(session.startAgain({QStringLiteral("--screenshot")}), 0);
    QTest::qWait(1000); // the overlay takes the screen
    words.hide(); // the overlay shows the screen as it was when the capture began
    const auto at = [](QPoint p) { return QStringList{QString::number(p.x()), QString::number(p.y())}; };
    // Inside the light ground: a dark frame around the region leaves Tesseract without text.
    ASSERT_TRUE(xdotool(QStringList{QStringLiteral("mousemove")} + at(area.topLeft() + QPoint(6, 6)) +
                        QStringList{QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove")} +
                        at(area.center()) + QStringList{QStringLiteral("mousemove")} +
                        at(area.bottomRight() - QPoint(6, 6)) +
                        QStringList{QStringLiteral("mouseup"), QStringLiteral("1")}));
    ASSERT_TRUE(session.waitForLog(QStringLiteral("OCR: 识别到"), 20s));
    ASSERT_TRUE(session.server.waitForRequests(1, 10s));
    EXPECT_TRUE(session.server.requests().first().body.contains("Good morning"));
    EXPECT_TRUE(shows(QStringLiteral("早上好")));
    EXPECT_EQ(session.terminate(), 0);
}

TEST_F(ProgramTest, TrayIconMenuQuitsWithStatusZero)
{
    laterLaunch();
    session.startHelper(QStringLiteral("openbox"));
    session.startHelper(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top")});
    QTest::qWait(500);
    ASSERT_TRUE(session.start());
    ASSERT_TRUE(session.waitForLog(QStringLiteral("托盘就绪")));
    // Started again from the launcher, the running one opens its menu at the pointer.
    EXPECT_EQ(session.startAgain({}), 0);
    // The menu's window is mapped; the last item, reached from the top by one step up, quits.
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            QProcess search;
            search.start(QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
                          QStringLiteral("quenza")});
            search.waitForFinished(3000);
            return !search.readAllStandardOutput().trimmed().isEmpty();
        },
        5000));
    QTest::qWait(300);
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Up"), QStringLiteral("Return")}));
    EXPECT_EQ(session.waitForExit(), 0);
    EXPECT_FALSE(session.sanitizerReported());
}

TEST_F(ProgramTest, TerminationSignalEndsWithStatusZero)
{
    laterLaunch();
    ASSERT_TRUE(session.start());
    ASSERT_TRUE(session.waitForLog(QStringLiteral("⌃⌥Q 注册")));
    EXPECT_EQ(session.terminate(), 0);
    EXPECT_FALSE(session.sanitizerReported());
}

TEST_F(ProgramTest, SecondStartLeavesOneInstance)
{
    laterLaunch();
    ASSERT_TRUE(session.start());
    ASSERT_TRUE(session.waitForLog(QStringLiteral("⌃⌥Q 注册")));
    EXPECT_EQ(session.startAgain({QStringLiteral("--history")}), 0);
    EXPECT_EQ(session.logLines().filter(QStringLiteral("启动: 辅助功能")).size(), 1);
    EXPECT_EQ(session.terminate(), 0);
}

} // namespace
