// The sign-in form and window offscreen, against real stores and a local account server.
#include "ViewsFixture.h"
#include "settings/views/LoginView.h"
#include "settings/views/LoginWindow.h"
#include "settings/views/LoginWindowController.h"
#include "settings/views/SignInForm.h"
#include "support/FakeWindowSystem.h"
#include "ui/HoverButton.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <string_view>

#include <gtest/gtest.h>

using namespace quenza;
using namespace quenza::test;
using Stage = SignInForm::Stage;

namespace {

class SignInFormTest : public ::testing::Test {
protected:
    SignInFormTest() : form(*f.auth, [this] { ++signedIn; }) { form.show(); }

    void typeEmail(const QString& text)
    {
        form.emailField()->clear();
        QTest::keyClicks(form.emailField(), text);
    }
    void typeCode(const QString& text)
    {
        form.codeField()->clear();
        QTest::keyClicks(form.codeField(), text);
    }
    void reachCodeStage(const QString& email = QStringLiteral("user@example.com"))
    {
        f.server.enqueue(LocalHttpServer::Reply(200).body("{}"));
        typeEmail(email);
        QTest::mouseClick(form.sendButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.stage() == Stage::code && !form.isBusy(); }, 5000));
    }
    QJsonObject lastBody() const { return QJsonDocument::fromJson(f.server.requests().last().body).object(); }

    ViewsFixture f;
    int signedIn = 0;
    SignInForm form;
};

TEST_F(SignInFormTest, TheAddressNeedsAnAtAndADotAfterTrimmingSpacesAndTabs)
{
    struct Case {
        QString typed;
        bool sendable;
    };
    const QList<Case> cases{
        {QStringLiteral("user@example"), false},
        {QStringLiteral("user.name@example"), true},
        {QStringLiteral(".@"), true},
        {QStringLiteral("example.com"), false},
        {QStringLiteral("  \t a@b.c \t "), true},
        {QStringLiteral("   "), false},
        {QString(), false},
    };
    for (const Case& c : cases) {
        typeEmail(c.typed);
        EXPECT_EQ(form.canSendEmail(), c.sendable) << c.typed.toStdString();
        EXPECT_EQ(form.sendButton()->isEnabled(), c.sendable) << c.typed.toStdString();
        QTest::keyClick(form.emailField(), Qt::Key_Return);
        EXPECT_EQ(form.isBusy(), c.sendable) << c.typed.toStdString();
        if (c.sendable) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isBusy(); }, 5000));
        }
        form.backButton()->click();
    }
    // Only the trimmable blanks go: a line break stays part of the address.
    EXPECT_EQ(SignInForm::trimmedAddress(QStringLiteral(" \ta@b.c\n")), QStringLiteral("a@b.c\n"));
}

TEST_F(SignInFormTest, TheTrimmedAddressIsSentWhileTheCaptionShowsItAsTyped)
{
    reachCodeStage(QStringLiteral("  user@example.com"));
    ASSERT_EQ(f.server.requests().size(), 1);
    EXPECT_EQ(f.server.requests()[0].target, "/auth/email/start");
    EXPECT_EQ(lastBody().value(QStringLiteral("email")).toString(), QStringLiteral("user@example.com"));
    EXPECT_EQ(lastBody().value(QStringLiteral("lang")).toString(), QStringLiteral("zh-Hans"));
    EXPECT_EQ(form.sentCaption()->text(), QStringLiteral("验证码已发送到   user@example.com，请查收邮箱。"));
    EXPECT_TRUE(form.codeField()->isVisibleTo(&form));
    EXPECT_FALSE(form.emailField()->isVisibleTo(&form));
}

TEST_F(SignInFormTest, TheCodeIsSixUserPerceivedCharacters)
{
    reachCodeStage();
    struct Case {
        QString code;
        bool verifiable;
    };
    const QList<Case> cases{
        {QStringLiteral("12345"), false},
        {QStringLiteral("1234567"), false},
        {QStringLiteral("abcdef"), true},
        {QStringLiteral(" 12345"), true},
        // Six clusters in more than six UTF-16 units: an accent that combines, a family emoji.
        {QStringLiteral("e\u0301e\u0301e\u0301abc"), true},
        {QStringLiteral("👨‍👩‍👧12345"), true},
        {QStringLiteral("👨‍👩‍👧1234"), false},
    };
    for (const Case& c : cases) {
        form.codeField()->setText(c.code);
        EXPECT_EQ(form.verifyButton()->isEnabled(), c.verifiable) << c.code.toStdString();
        if (!c.verifiable) {
            QTest::keyClick(form.codeField(), Qt::Key_Return);
            EXPECT_FALSE(form.isBusy()) << c.code.toStdString();
        }
    }
    EXPECT_EQ(f.server.requests().size(), 1) << "no verification was sent";
}

TEST_F(SignInFormTest, AFailedRequestShowsItsErrorUntilTheNextAction)
{
    f.server.enqueue(LocalHttpServer::Reply(429).body(R"({"error":"请求过于频繁"})"));
    typeEmail(QStringLiteral("user@example.com"));
    QTest::mouseClick(form.sendButton(), Qt::LeftButton);
    EXPECT_TRUE(form.isBusy());
    EXPECT_EQ(form.sendButton()->text(), QStringLiteral("发送中…"));
    EXPECT_FALSE(form.emailField()->isEnabled());
    EXPECT_FALSE(form.googleButton()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isBusy(); }, 5000));
    EXPECT_EQ(form.stage(), Stage::email);
    EXPECT_EQ(form.errorText(), QStringLiteral("请求过于频繁"));
    EXPECT_TRUE(form.errorLabel()->isVisibleTo(&form));
    EXPECT_EQ(form.sendButton()->text(), QStringLiteral("发送验证码"));

    f.server.enqueue(LocalHttpServer::Reply::silent());
    QTest::mouseClick(form.sendButton(), Qt::LeftButton);
    EXPECT_EQ(form.errorText(), std::nullopt) << "cleared at once, before any answer";
    EXPECT_FALSE(form.errorLabel()->isVisibleTo(&form));
}

TEST_F(SignInFormTest, BackEmptiesTheCodeAndTheErrorButKeepsTheAddress)
{
    reachCodeStage();
    f.server.enqueue(LocalHttpServer::Reply(400).body(R"({"error":"验证码错误"})"));
    typeCode(QStringLiteral("123456"));
    QTest::keyClick(form.codeField(), Qt::Key_Return);
    EXPECT_EQ(form.verifyButton()->text(), QStringLiteral("登录中…"));
    EXPECT_FALSE(form.backButton()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isBusy(); }, 5000));
    EXPECT_EQ(form.errorText(), QStringLiteral("验证码错误"));
    EXPECT_EQ(form.stage(), Stage::code);
    EXPECT_EQ(signedIn, 0);

    QTest::mouseClick(form.backButton(), Qt::LeftButton);
    EXPECT_EQ(form.stage(), Stage::email);
    EXPECT_EQ(form.codeField()->text(), QString());
    EXPECT_EQ(form.errorText(), std::nullopt);
    EXPECT_EQ(form.emailField()->text(), QStringLiteral("user@example.com"));
}

TEST_F(SignInFormTest, AVerifiedCodeRunsTheHostsFollowUpAndKeepsTheForm)
{
    reachCodeStage();
    f.server.enqueue(LocalHttpServer::Reply(200).body(R"({"token":"tok","email":"User@Example.com"})"));
    typeCode(QStringLiteral("123456"));
    QTest::mouseClick(form.verifyButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return signedIn == 1 && !form.isBusy(); }, 5000));
    EXPECT_EQ(lastBody().value(QStringLiteral("code")).toString(), QStringLiteral("123456"));
    EXPECT_TRUE(f.auth->isSignedIn());
    EXPECT_EQ(f.auth->email(), QStringLiteral("User@Example.com"));
    EXPECT_EQ(form.stage(), Stage::code);
    EXPECT_EQ(form.codeField()->text(), QStringLiteral("123456"));
}

TEST_F(SignInFormTest, TheWebSignInGoesThroughTheAccountSession)
{
    QTest::mouseClick(form.googleButton(), Qt::LeftButton);
    EXPECT_TRUE(form.isBusy());
    ASSERT_EQ(f.opened.size(), 1);
    EXPECT_EQ(f.opened[0], f.server.url(QStringLiteral("auth/google/start")));
    EXPECT_TRUE(f.auth->handleCallbackURL(QUrl(QStringLiteral("quenza://auth?error=access_denied"))));
    EXPECT_FALSE(form.isBusy());
    EXPECT_EQ(form.errorText(), QStringLiteral("access_denied"));
    EXPECT_EQ(signedIn, 0);

    QTest::mouseClick(form.googleButton(), Qt::LeftButton);
    EXPECT_EQ(form.errorText(), std::nullopt);
    EXPECT_TRUE(f.auth->handleCallbackURL(QUrl(QStringLiteral("quenza://auth?token=web-tok"))));
    EXPECT_EQ(signedIn, 1);
    EXPECT_EQ(f.auth->email(), QStringLiteral("Google"));
    EXPECT_FALSE(form.isBusy());
}

// While the browser has the sign-in page the form says so and offers a way out; the way out ends
// the wait as cancelled, and a late callback finds nothing waiting.
TEST_F(SignInFormTest, TheWebSignInWaitSaysSoAndCanBeCancelled)
{
    EXPECT_FALSE(form.waitingRow()->isVisibleTo(&form));
    QTest::mouseClick(form.googleButton(), Qt::LeftButton);
    ASSERT_TRUE(form.isWaitingForBrowser());
    EXPECT_TRUE(form.waitingRow()->isVisibleTo(&form));
    EXPECT_FALSE(form.googleButton()->isEnabled());
    EXPECT_TRUE(form.cancelButton()->isEnabled());

    QTest::mouseClick(form.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(form.isBusy());
    EXPECT_FALSE(form.isWaitingForBrowser());
    EXPECT_FALSE(form.waitingRow()->isVisibleTo(&form));
    EXPECT_EQ(form.errorText(), QStringLiteral("已取消登录。"));
    EXPECT_TRUE(form.googleButton()->isEnabled());
    EXPECT_FALSE(f.auth->handleCallbackURL(QUrl(QStringLiteral("quenza://auth?token=late"))));
    EXPECT_FALSE(f.auth->isSignedIn());
    EXPECT_EQ(signedIn, 0);

    f.server.enqueue(LocalHttpServer::Reply(200).body("{}"));
    typeEmail(QStringLiteral("user@example.com"));
    QTest::mouseClick(form.sendButton(), Qt::LeftButton);
    EXPECT_TRUE(form.isBusy());
    EXPECT_FALSE(form.waitingRow()->isVisibleTo(&form)) << "a code request does not wait for the browser";
}

// The form's window going away gives the wait up; the form only being switched away from inside
// a window that stays (a tab of the settings window) does not.
TEST(SignInFormHostTest, OnlyTheWindowGoingAwayCancelsTheWait)
{
    ViewsFixture f;
    QWidget window;
    auto* pages = new QStackedWidget(&window);
    auto* form = new SignInForm(*f.auth, [] {});
    pages->addWidget(form);
    pages->addWidget(new QWidget);
    window.show();
    form->googleButton()->click();
    ASSERT_TRUE(form->isWaitingForBrowser());

    pages->setCurrentIndex(1);
    EXPECT_TRUE(form->isWaitingForBrowser());
    pages->setCurrentIndex(0);

    window.hide();
    EXPECT_FALSE(form->isBusy());
    EXPECT_EQ(form->errorText(), QStringLiteral("已取消登录。"));
    EXPECT_EQ(f.auth->webAuthFlow(), nullptr);
}

TEST_F(SignInFormTest, EveryControlHasANameAndTabFollowsTheLayout)
{
    EXPECT_EQ(form.emailField()->accessibleName(), QStringLiteral("邮箱"));
    EXPECT_EQ(form.codeField()->accessibleName(), QStringLiteral("6 位验证码"));
    form.emailField()->setText(QStringLiteral("a@b.c"));
    EXPECT_EQ(tabOrder(&form, form.emailField()),
              (QList<QWidget*>{form.emailField(), form.sendButton(), form.googleButton()}));
    reachCodeStage();
    form.codeField()->setText(QStringLiteral("123456"));
    EXPECT_EQ(tabOrder(&form, form.codeField()),
              (QList<QWidget*>{form.codeField(), form.verifyButton(), form.backButton()}));
}

class LoginWindowTest : public ::testing::Test {
protected:
    ViewsFixture f;
    FakeWindowSystem windows;
    LoginWindowController controller{*f.auth, windows.ports()};
};

// The window asks the window system it was handed: cut to its outline only without a
// compositing manager, and hinted out of the task bar before it maps, on its own desktop only. It
// keeps the ordinary window level, so the browser page of a web sign-in can come over it.
TEST_F(LoginWindowTest, TheWindowFollowsTheWindowSystemItWasHanded)
{
    for (const bool compositing : {false, true}) {
        FakeWindowSystem system;
        system.compositing = compositing;
        LoginWindowController login(*f.auth, system.ports());
        login.show();
        EXPECT_EQ(login.window()->isShapeMasked(), !compositing);
        ASSERT_EQ(system.hinted.size(), 1);
        EXPECT_EQ(system.hinted[0].window, login.window()->windowHandle());
        EXPECT_FALSE(system.hinted[0].allDesktops);
        EXPECT_FALSE(login.window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        login.close();
    }
}

TEST_F(LoginWindowTest, EscapeClosesAndTheNextShowFindsTheFormAsLeft)
{
    controller.show();
    ASSERT_TRUE(controller.isVisible());
    LoginWindow* window = controller.window();
    EXPECT_EQ(window->size(), QSize(360, 320));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    SignInForm* form = controller.view()->form();
    f.server.enqueue(LocalHttpServer::Reply(200).body("{}"));
    form->emailField()->setText(QStringLiteral("user@example.com"));
    form->sendButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->stage() == Stage::code; }, 5000));
    form->codeField()->setText(QStringLiteral("12"));

    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(controller.isVisible());
    controller.show();
    EXPECT_EQ(controller.window(), window);
    EXPECT_EQ(controller.view()->form(), form);
    EXPECT_EQ(form->stage(), Stage::code);
    EXPECT_EQ(form->codeField()->text(), QStringLiteral("12"));

    EXPECT_EQ(controller.view()->closeButton()->accessibleName(), QStringLiteral("关闭面板"));
    // A real click at the button's place in the window, past the dragging of the background.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QPoint centre = controller.view()->closeButton()->mapTo(window, controller.view()->closeButton()->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre);
    EXPECT_FALSE(controller.isVisible());
}

// Every way of hiding the card ends its waiting web sign-in, so the next show finds the form
// usable.
TEST_F(LoginWindowTest, HidingTheCardCancelsItsWaitingSignIn)
{
    controller.show();
    SignInForm* form = controller.view()->form();
    for (const char* way : {"escape", "close button", "window manager"}) {
        form->googleButton()->click();
        ASSERT_TRUE(form->isWaitingForBrowser()) << way;
        if (way == std::string_view("escape"))
            QTest::keyClick(controller.window(), Qt::Key_Escape);
        else if (way == std::string_view("close button"))
            controller.view()->closeButton()->click();
        else
            controller.window()->close();
        EXPECT_FALSE(controller.isVisible()) << way;
        EXPECT_FALSE(form->isBusy()) << way;
        EXPECT_EQ(form->errorText(), QStringLiteral("已取消登录。")) << way;
        controller.show();
        EXPECT_TRUE(form->googleButton()->isEnabled()) << way;
    }
    EXPECT_FALSE(f.auth->handleCallbackURL(QUrl(QStringLiteral("quenza://auth?token=late"))));
}

TEST_F(LoginWindowTest, ASuccessfulSignInClosesTheWindow)
{
    controller.show();
    controller.view()->form()->googleButton()->click();
    EXPECT_TRUE(controller.isVisible());
    EXPECT_TRUE(f.auth->handleCallbackURL(QUrl(QStringLiteral("quenza://auth?token=t&email=a@b.c"))));
    EXPECT_FALSE(controller.isVisible());
    EXPECT_TRUE(f.auth->isSignedIn());
    EXPECT_EQ(controller.view()->form()->errorText(), std::nullopt) << "hiding after success cancels nothing";
}

} // namespace
