// Renders the sign-in window and each settings tab under the session's X server, in the light
// and the dark theme, and saves them as PNG files in the build folder, to be looked at.
#include "ViewsFixture.h"
#include "support/Screenshots.h"
#include "support/TestTheme.h"
#include "settings/views/AccountSettingsTab.h"
#include "settings/views/GeneralSettingsTab.h"
#include "settings/views/GlossarySettingsSection.h"
#include "settings/views/GlossaryTermsModel.h"
#include "settings/views/GlossaryTermsView.h"
#include "settings/views/LoginView.h"
#include "settings/views/LoginWindow.h"
#include "settings/views/LoginWindowController.h"
#include "settings/views/SettingsPicker.h"
#include "settings/views/SettingsWindowController.h"
#include "settings/views/SignInForm.h"
#include "settings/views/SubscriptionSettingsSection.h"
#include "settings/views/TranslationSettingsTab.h"
#include "support/FakeWindowSystem.h"
#include "support/GradientBackdrop.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace quenza;
using namespace quenza::test;

namespace {

constexpr qint64 kPeriodEnd = 1767225600000; // 1 January 2026

// The English texts waiting in the translation tables, so the windows can be looked at with
// the longer labels of another language before the tables are filled in.
class TableTranslator : public QTranslator {
public:
    explicit TableTranslator(const QString& language)
    {
        const QDir folder(qEnvironmentVariable("QUENZA_SOURCE_DIR") + QStringLiteral("/i18n/tsv"));
        for (const QString& name : folder.entryList({QStringLiteral("*.%1.tsv").arg(language)})) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray& line : file.readAll().split('\n')) {
                const QList<QByteArray> fields = line.split('\t');
                if (fields.size() == 3)
                    m_texts.insert({QString::fromUtf8(fields[0]), QString::fromUtf8(fields[1])},
                                   QString::fromUtf8(fields[2]).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
            }
        }
    }
    bool isEmpty() const override { return m_texts.isEmpty(); }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return m_texts.value({QString::fromUtf8(context), QString::fromUtf8(source)});
    }

private:
    QHash<std::pair<QString, QString>, QString> m_texts;
};

struct Theme {
    const char* name;
};

class SettingsScreenshotTest : public ::testing::TestWithParam<Theme> {
protected:
    test::TestTheme theme;

    void SetUp() override
    {
        theme.apply(QString::fromUtf8(GetParam().name));
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    }
    void TearDown() override
    {
        theme.apply(QStringLiteral("light"));
        QLocale::setDefault(QLocale::system());
    }

    void save(const QPixmap& shot, const QString& state)
    {
        ASSERT_FALSE(shot.isNull());
        const QString file =
            screenshotPath(QStringLiteral("settings-%1-%2").arg(state, QString::fromUtf8(GetParam().name)));
        ASSERT_TRUE(shot.save(file)) << file.toStdString();
    }

    // The sign-in window over the backdrop, as the screen shows it.
    void saveLogin(LoginWindowController& login, const QString& state)
    {
        QTest::qWait(150);
        save(grabScreenAround(login.window()->frameGeometry()), state);
    }

    void showLogin(LoginWindowController& login)
    {
        login.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(login.window()));
        backdrop.setGeometry(login.window()->frameGeometry().adjusted(-60, -60, 60, 60));
        backdrop.show();
        login.window()->raise();
    }

    // One tab of the settings window, scrolled to the top or the bottom.
    void saveTab(SettingsWindowController& settings, int tab, const QString& state, bool bottom = false)
    {
        settings.view()->setCurrentIndex(tab);
        auto* area = qobject_cast<QScrollArea*>(settings.view()->currentWidget());
        QTest::qWait(100);
        if (area)
            area->verticalScrollBar()->setValue(bottom ? area->verticalScrollBar()->maximum() : 0);
        QTest::qWait(50);
        save(settings.window()->grab(), state);
    }

    ViewsFixture f;
    FakeWindowSystem windows;
    GradientBackdrop backdrop;
};

TEST_P(SettingsScreenshotTest, SignInWindow)
{
    LoginWindowController login(*f.auth, windows.ports());
    showLogin(login);
    SignInForm* form = login.view()->form();
    form->emailField()->setText(QStringLiteral("user@example.com"));
    saveLogin(login, QStringLiteral("signin-email"));

    form->googleButton()->click();
    ASSERT_TRUE(form->isWaitingForBrowser());
    saveLogin(login, QStringLiteral("signin-waiting"));
    form->cancelButton()->click();
    saveLogin(login, QStringLiteral("signin-cancelled"));

    f.server.enqueue(LocalHttpServer::Reply(200).body("{}"));
    form->sendButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->stage() == SignInForm::Stage::code && !form->isBusy(); }, 5000));
    form->codeField()->setText(QStringLiteral("123456"));
    saveLogin(login, QStringLiteral("signin-code"));

    f.server.enqueue(LocalHttpServer::Reply(400).body(R"({"error":"验证码错误或已过期，请重新获取。"})"));
    form->verifyButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->isBusy(); }, 5000));
    ASSERT_TRUE(form->errorText().has_value());
    saveLogin(login, QStringLiteral("signin-error"));
}

TEST_P(SettingsScreenshotTest, GeneralAndTranslationTabs)
{
    f.speech.engine().voices = {Voice{QStringLiteral("speechd:Kyoko"), QStringLiteral("Kyoko"), QStringLiteral("ja-JP")}};
    f.glossary.setTerms({GlossaryTerm::make(QStringLiteral("报告"), QStringLiteral("報告書")),
                         GlossaryTerm::make(QStringLiteral("会议"), QStringLiteral("会議")),
                         GlossaryTerm::make(QStringLiteral("截止日期"), QStringLiteral("締め切り"))});
    SettingsWindowController settings(f.stores(), f.desktop());
    settings.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings.window()));
    saveTab(settings, 0, QStringLiteral("general"));
    saveTab(settings, 0, QStringLiteral("general-bottom"), true);
    saveTab(settings, 1, QStringLiteral("translation-cloud"));
    saveTab(settings, 1, QStringLiteral("translation-cloud-glossary"), true);
    f.settings.setUseCustomBackend(true);
    f.settings.setApiBaseURLString(QStringLiteral("http://localhost:11434/v1"));
    f.settings.setModelName(QStringLiteral("qwen2.5:7b"));
    f.settings.setByoApiKey(QStringLiteral("sk-local"));
    saveTab(settings, 1, QStringLiteral("translation-custom"));
    auto* area = qobject_cast<QScrollArea*>(settings.view()->currentWidget());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 2);
    QTest::qWait(50);
    save(settings.window()->grab(), QStringLiteral("translation-custom-template"));
}

// The Japanese voice picker while the list is on its way, then filled and opened over the
// window with several voices and a chosen one.
TEST_P(SettingsScreenshotTest, VoicePickerLoadingAndFilled)
{
    f.settings.setSpeechVoiceID(QStringLiteral("speechd:Kyoko"));
    f.speech.engine().holdVoices = true;
    f.speech.engine().voices = {Voice{QStringLiteral("speechd:Kyoko"), QStringLiteral("Kyoko"), QStringLiteral("ja-JP")},
                                Voice{QStringLiteral("speechd:Otoya"), QStringLiteral("Otoya"), QStringLiteral("ja-JP")},
                                Voice{QStringLiteral("espeak-ng:Japanese"), QStringLiteral("Japanese"), QStringLiteral("ja-JP")}};
    SettingsWindowController settings(f.stores(), f.desktop());
    settings.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings.window()));
    SettingsPicker* picker = settings.view()->generalTab()->voicePicker();
    ASSERT_FALSE(picker->isEnabled());
    saveTab(settings, 0, QStringLiteral("voices-loading"), true);

    f.speech.engine().releaseVoices();
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker->isEnabled(); }, 5000));
    saveTab(settings, 0, QStringLiteral("voices-filled"), true);
    settings.window()->activateWindow();
    picker->showPopup();
    QTest::qWait(150);
    save(grabScreenAround(settings.window()->frameGeometry()), QStringLiteral("voices-filled-open"));
    picker->hidePopup();
}

// A glossary longer than the table shows, scrolled inside it, with a term being edited and the
// keyboard then on a trash button.
TEST_P(SettingsScreenshotTest, LongGlossaryBeingEdited)
{
    QList<GlossaryTerm> terms;
    for (int i = 0; i < 30; ++i)
        terms.append(GlossaryTerm::make(QStringLiteral("术语%1").arg(i), QStringLiteral("用語%1").arg(i)));
    terms[27].ja.clear();
    f.glossary.setTerms(terms);
    SettingsWindowController settings(f.stores(), f.desktop());
    settings.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings.window()));
    settings.window()->activateWindow();
    GlossaryTermsView* table = settings.view()->translationTab()->glossarySection()->termsView();
    saveTab(settings, 1, QStringLiteral("glossary-long"), true);
    table->setFocus();
    table->setCurrentIndex(table->model()->index(26, GlossaryTermsModel::jaColumn));
    QTest::qWait(50);
    save(settings.window()->grab(), QStringLiteral("glossary-editing"));
    table->setCurrentIndex(table->model()->index(26, GlossaryTermsModel::removeColumn));
    QTest::qWait(50);
    save(settings.window()->grab(), QStringLiteral("glossary-trash-focused"));
}

TEST_P(SettingsScreenshotTest, AccountTab)
{
    {
        SettingsWindowController signedOut(f.stores(), f.desktop());
        signedOut.show();
        saveTab(signedOut, 2, QStringLiteral("account-signed-out"));
    }

    f.signIn(QStringLiteral("tok"), QStringLiteral("user@example.com"));
    f.usage.record(TokenUsage{12840, 9321});
    f.server.enqueue(LocalHttpServer::Reply(200).body(ViewsFixture::statusJson(QStringLiteral("free"), 250, 1000, kPeriodEnd)));
    f.server.enqueue(LocalHttpServer::Reply(503).body(R"({"error":"订阅服务暂时不可用"})"));
    SettingsWindowController signedIn(f.stores(), f.desktop());
    signedIn.show();
    signedIn.view()->setCurrentIndex(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.billing->status().has_value() && !f.billing->loading(); }, 5000));
    signedIn.view()->accountTab()->subscriptionSection()->refreshButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.billing->errorText().has_value() && !f.billing->loading(); }, 5000));
    saveTab(signedIn, 2, QStringLiteral("account-signed-in"));
    saveTab(signedIn, 2, QStringLiteral("account-signed-in-usage"), true);
}

// The longer English texts still fit the fixed card, down to a two-line error.
TEST_P(SettingsScreenshotTest, SignInWindowInEnglish)
{
    TableTranslator english(QStringLiteral("en"));
    QCoreApplication::installTranslator(&english);
    LoginWindowController login(*f.auth, windows.ports());
    showLogin(login);
    SignInForm* form = login.view()->form();
    form->emailField()->setText(QStringLiteral("firstname.lastname@example.com"));
    f.server.enqueue(LocalHttpServer::Reply(200).body("{}"));
    form->sendButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->stage() == SignInForm::Stage::code && !form->isBusy(); }, 5000));
    form->codeField()->setText(QStringLiteral("123456"));
    f.server.enqueue(LocalHttpServer::Reply(400).body(
        R"({"error":"The code is wrong or has expired. Request a new code and try again."})"));
    form->verifyButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->isBusy(); }, 5000));
    QTest::qWait(50);
    const QRect error = form->errorLabel()->geometry().translated(form->mapTo(login.view(), QPoint()));
    EXPECT_LE(error.bottom(), login.view()->height() - 16) << "the error runs off the card";
    EXPECT_GE(form->mapTo(login.view(), QPoint()).y(), 16);
    saveLogin(login, QStringLiteral("signin-en-error"));

    form->backButton()->click();
    form->googleButton()->click();
    ASSERT_TRUE(form->isWaitingForBrowser());
    QTest::qWait(50);
    const QRect waiting = form->waitingRow()->geometry().translated(form->mapTo(login.view(), QPoint()));
    EXPECT_LE(waiting.bottom(), login.view()->height() - 16) << "the waiting line runs off the card";
    saveLogin(login, QStringLiteral("signin-en-waiting"));
    form->cancelButton()->click();
    QCoreApplication::removeTranslator(&english);
}

// Every row of the three tabs in English and Japanese: long labels wrap inside the window.
TEST_P(SettingsScreenshotTest, TabsInTranslation)
{
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("ja")}) {
        TableTranslator translator(language);
        ASSERT_FALSE(translator.isEmpty()) << language.toStdString();
        QCoreApplication::installTranslator(&translator);
        f.settings.setUseCustomBackend(true);
        SettingsWindowController settings(f.stores(), f.desktop());
        settings.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(settings.window()));
        for (int tab : {0, 1, 2}) {
            auto* area = qobject_cast<QScrollArea*>(settings.view()->widget(tab));
            ASSERT_NE(area, nullptr);
            settings.view()->setCurrentIndex(tab);
            QTest::qWait(50);
            EXPECT_LE(area->widget()->width(), area->viewport()->width())
                << language.toStdString() << " tab " << tab << " runs off the window";
        }
        saveTab(settings, 0, QStringLiteral("general-%1").arg(language));
        saveTab(settings, 0, QStringLiteral("general-%1-bottom").arg(language), true);
        saveTab(settings, 1, QStringLiteral("translation-%1").arg(language));
        saveTab(settings, 1, QStringLiteral("translation-%1-bottom").arg(language), true);
        QCoreApplication::removeTranslator(&translator);
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, SettingsScreenshotTest, ::testing::Values(Theme{"light"}, Theme{"dark"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
