#pragma once

#include "onboarding/DoubleShiftDetector.h"
#include "onboarding/DoubleShiftHint.h"

#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace quenza {

class AccessibilityPermission;
class AuthStore;
class DelayScheduler;
class HoverButton;
class MotionPreference;
class OnboardingPips;
class PendingDelay;

// The first-run card: welcome (with the double-Shift hint, which a double Shift on the card
// passes), sign-in, accessibility and ready, with a pip per step. It only moves forward; its
// close button and the last step's button end it. While shown it checks the accessibility
// trust every second and passes the accessibility step by itself once the trust arrives.
class OnboardingView : public QWidget {
    Q_OBJECT
public:
    enum class Step { welcome = 0, signIn = 1, accessibility = 2, ready = 3 };
    static constexpr std::array allSteps{Step::welcome, Step::signIn, Step::accessibility, Step::ready};

    // Makes the sign-in form; the form runs `onSignedIn` once the user is signed in.
    using SignInFormFactory = std::function<QWidget*(std::function<void()> onSignedIn)>;

    struct Environment {
        AuthStore& auth;
        AccessibilityPermission& permissions;
        // Whether steps change and the hint moves with an animation.
        MotionPreference& motion;
        // The clock of the trust check.
        DelayScheduler& scheduler;
        SignInFormFactory signInForm;
        // The clock of the double Shift; the process's monotonic clock when empty.
        DoubleShiftDetector::Clock clock;
    };

    static constexpr QSize kSize{420, 400};
    static constexpr qreal kCornerRadius = 28;
    static constexpr std::chrono::milliseconds kTrustCheckInterval{1000};

    OnboardingView(Environment environment, std::function<void()> onFinish, QWidget* parent = nullptr);
    ~OnboardingView() override;

    Step step() const { return m_step; }
    bool axTrusted() const { return m_axTrusted; }
    // The next step; the last one stays.
    void advance();

    bool isShiftMonitorInstalled() const { return m_shiftMonitor.isInstalled(); }
    bool isChangingStep() const;
    HoverButton* closeButton() const { return m_closeButton; }
    OnboardingPips* pips() const { return m_pips; }
    QWidget* stepContent() const { return m_content; }
    // The step's button that Return presses, if it has one.
    QPushButton* defaultButton() const { return m_defaultButton; }
    DoubleShiftHint* hint() const { return m_hint; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showStep();
    void fadeIn();
    QWidget* makeWelcome();
    QWidget* makeSignIn();
    QWidget* makeAccessibility();
    QWidget* makeReady();
    QWidget* makeContent(int spacing, QVBoxLayout*& column);
    void addHeading(QVBoxLayout& column, const QString& title, const QString& subtitle);
    QPushButton* addMainButton(QVBoxLayout& column, const QString& title, bool isDefault,
                               std::function<void()> action);
    void addCheckedLabel(QVBoxLayout& column, const QString& text);
    QWidget* makeKeyBadge(const QString& keys, QWidget* parent);
    void setSecondary(QLabel* label);

    void installShiftMonitor();
    void removeShiftMonitor();
    void scheduleTrustCheck();
    void checkTrust();

    Environment m_environment;
    std::function<void()> m_onFinish;
    Step m_step = Step::welcome;
    bool m_axTrusted;
    DoubleShiftDetector m_shiftMonitor;
    std::unique_ptr<PendingDelay> m_trustCheck;

    QVBoxLayout* m_column = nullptr;
    QPointer<QWidget> m_content;
    QPointer<QPushButton> m_defaultButton;
    QPointer<DoubleShiftHint> m_hint;
    QPointer<QPropertyAnimation> m_fade;
    OnboardingPips* m_pips = nullptr;
    HoverButton* m_closeButton = nullptr;
};

} // namespace quenza
