#include "onboarding/OnboardingWindowController.h"

#include "system/WindowCompositing.h"
#include "ui/CardWindow.h"
#include "ui/WindowPresenter.h"

#include <QEvent>

namespace quenza {

OnboardingWindowController::OnboardingWindowController(AuthStore& auth, AccessibilityPermission& permissions,
                                                       MotionPreference& motion, DelayScheduler& scheduler,
                                                       WindowSystem windows,
                                                       OnboardingView::SignInFormFactory signInForm,
                                                       DoubleShiftDetector::Clock clock, QObject* parent)
    : QObject(parent), m_environment{auth,      permissions,           motion,
                                     scheduler, std::move(signInForm), std::move(clock)},
      m_windows(windows)
{
}

OnboardingWindowController::~OnboardingWindowController()
{
    // The window goes without counting as the user leaving the card.
    m_finishPending = false;
    if (m_window) {
        m_window->removeEventFilter(this);
        delete m_window;
    }
}

void OnboardingWindowController::show(std::function<void()> onFinish)
{
    m_onFinish = std::move(onFinish);
    if (!m_window)
        makeWindow();
    m_window->setShapeMasked(!m_windows.compositing.isActive());
    m_finishPending = true;
    WindowPresenter::bringToFront(*m_window);
}

void OnboardingWindowController::close()
{
    if (m_window)
        m_window->close();
}

void OnboardingWindowController::makeWindow()
{
    m_window = new CardWindow(OnboardingView::kCornerRadius, m_windows.hints);
    // Like the panel, it stays in sight whichever desktop the user switches to.
    m_window->setOnAllDesktops(true);
    m_window->installEventFilter(this);
    m_window->onCancel = [this] { close(); };
    m_view = new OnboardingView(m_environment, [this] { close(); });
    m_window->setContentView(m_view);
    m_window->setFixedSize(OnboardingView::kSize);
    WindowPresenter::centre(*m_window);
}

bool OnboardingWindowController::eventFilter(QObject* watched, QEvent* event)
{
    // A hide we did not cause (the desktop unmapping the window) is not a way out.
    if (watched == m_window && event->type() == QEvent::Hide && !event->spontaneous() && m_finishPending) {
        m_finishPending = false;
        if (m_onFinish)
            m_onFinish();
    }
    return false;
}

} // namespace quenza
