#pragma once

#include "onboarding/OnboardingView.h"
#include "system/WindowSystem.h"
#include "ui/CardWindow.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace quenza {

// Owns the first-run card's window: made on the first show and kept after it closes. Every way
// out of the card (its close button, Escape, the last step's button, the window manager closing
// it) closes the window and then runs the finish callback, once per show.
class OnboardingWindowController : public QObject {
    Q_OBJECT
public:
    // `permissions` is the accessibility permission the card waits for, `motion` the desktop's
    // animation preference, `scheduler` the clock of the trust check, `windows` the desktop's
    // window system the card shows on, `signInForm` makes the
    // form of the sign-in step; `clock` times the double Shift (the monotonic clock if empty).
    OnboardingWindowController(AuthStore& auth, AccessibilityPermission& permissions,
                               MotionPreference& motion, DelayScheduler& scheduler, WindowSystem windows,
                               OnboardingView::SignInFormFactory signInForm,
                               DoubleShiftDetector::Clock clock = {}, QObject* parent = nullptr);
    ~OnboardingWindowController() override;

    // Shows the card, centred on first use, in front and with the keyboard; `onFinish` runs when
    // the user leaves it.
    void show(std::function<void()> onFinish);
    // Closes the card as its close button does.
    void close();

    CardWindow* window() const { return m_window; }
    OnboardingView* view() const { return m_view; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeWindow();

    OnboardingView::Environment m_environment;
    WindowSystem m_windows;
    std::function<void()> m_onFinish;
    bool m_finishPending = false;
    QPointer<CardWindow> m_window;
    QPointer<OnboardingView> m_view;
};

} // namespace quenza
