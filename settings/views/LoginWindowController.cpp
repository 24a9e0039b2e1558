#include "settings/views/LoginWindowController.h"

#include "settings/views/LoginView.h"
#include "settings/views/LoginWindow.h"
#include "system/WindowCompositing.h"
#include "ui/WindowPresenter.h"

#include <QPointer>

namespace quenza {

LoginWindowController::LoginWindowController(AuthStore& auth, WindowSystem windows, QObject* parent)
    : QObject(parent), m_auth(auth), m_windows(windows)
{
}

LoginWindowController::~LoginWindowController() = default;

void LoginWindowController::makeWindow()
{
    m_window = std::make_unique<LoginWindow>(m_windows.hints);
    QPointer<LoginWindowController> self(this);
    const auto close = [self] {
        if (self)
            self->close();
    };
    m_window->onCancel = close;
    m_view = new LoginView(m_auth, close, close);
    m_window->setContentView(m_view);
    // A compositing manager draws the card's antialiased rounded edge itself.
    m_window->setShapeMasked(!m_windows.compositing.isActive());

    WindowPresenter::centre(*m_window);
}

void LoginWindowController::show()
{
    if (!m_window)
        makeWindow();
    WindowPresenter::bringToFront(*m_window);
}

void LoginWindowController::close()
{
    if (m_window)
        m_window->hide();
}

bool LoginWindowController::isVisible() const
{
    return m_window && m_window->isVisible();
}

} // namespace quenza
