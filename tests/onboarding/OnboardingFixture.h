#pragma once

#include "onboarding/OnboardingWindowController.h"
#include "settings/AuthStore.h"
#include "settings/KeychainStore.h"
#include "settings/UserDefaults.h"
#include "support/FakeAccessibilityPermission.h"
#include "support/FakeWindowSystem.h"
#include "support/InMemorySecretStore.h"
#include "support/ManualDelayScheduler.h"
#include "support/ScopedKeychainBackend.h"
#include "system/MotionPreference.h"
#include "ui/CardWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <memory>

namespace quenza::test {

class FakeMotionPreference : public MotionPreference {
public:
    bool reducesMotion() const override { return reduces; }
    void set(bool reducesMotion)
    {
        reduces = reducesMotion;
        emit changed();
    }

    bool reduces = false;
};

// Stands in for the sign-in form: an address field and a button that reports a sign-in.
class StandInSignInForm : public QWidget {
public:
    explicit StandInSignInForm(std::function<void()> onSignedIn) : m_onSignedIn(std::move(onSignedIn))
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        auto* email = new QLineEdit(this);
        email->setPlaceholderText(QStringLiteral("邮箱"));
        email->setMinimumHeight(30);
        column->addWidget(email);
        signIn = new QPushButton(QStringLiteral("发送验证码"), this);
        signIn->setMinimumHeight(30);
        column->addWidget(signIn);
        QObject::connect(signIn, &QPushButton::clicked, this, [this] { signedIn(); });
    }
    void signedIn() { m_onSignedIn(); }

    QPushButton* signIn = nullptr;

private:
    std::function<void()> m_onSignedIn;
};

// The card with fakes around it: a keychain in memory, a trust switch, a motion switch and a
// clock that moves only when told, for both the trust check and the Shift timing.
class OnboardingFixture {
public:
    // The first-run card starts without the permission.
    OnboardingFixture() { permission.trusted = false; }

    void signIn(const QString& token, const std::optional<QString>& email)
    {
        KeychainStore::write(KeychainStore::sessionTokenItem, token);
        if (email)
            defaults.set(QStringLiteral("accountEmail"), UserDefaults::Value(*email));
    }

    // Built on first use, so a test can set the account and the trust first.
    OnboardingWindowController& controller()
    {
        if (!m_controller) {
            auth = std::make_unique<AuthStore>([] { return QUrl(QStringLiteral("http://127.0.0.1:9")); },
                                               defaults, network, [](const QUrl&) { return false; });
            m_controller = std::make_unique<OnboardingWindowController>(
                *auth, permission, motion, scheduler, windows.ports(),
                [this](std::function<void()> onSignedIn) {
                    form = new StandInSignInForm(std::move(onSignedIn));
                    return form.data();
                },
                realClock ? DoubleShiftDetector::Clock()
                          : DoubleShiftDetector::Clock([this] { return scheduler.now(); }));
        }
        return *m_controller;
    }

    void show()
    {
        controller().show([this] { ++finished; });
    }
    OnboardingView& view() { return *controller().view(); }
    CardWindow& window() { return *controller().window(); }
    OnboardingView::Step step() { return view().step(); }

    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + QStringLiteral("/preferences.json")};
    InMemorySecretStore secrets;
    ScopedKeychainBackend keychain{secrets};
    QNetworkAccessManager network;
    FakeAccessibilityPermission permission;
    FakeMotionPreference motion;
    ManualDelayScheduler scheduler;
    FakeWindowSystem windows;
    std::unique_ptr<AuthStore> auth;
    QPointer<StandInSignInForm> form;
    int finished = 0;
    // Times the double Shift by the process's clock instead of the test's.
    bool realClock = false;

private:
    std::unique_ptr<OnboardingWindowController> m_controller;
};

} // namespace quenza::test
