#include "settings/views/LoginWindow.h"

#include "settings/views/LoginView.h"

namespace quenza {

LoginWindow::LoginWindow(WindowHints& hints, QWidget* parent) : CardWindow(LoginView::kCornerRadius, hints, parent)
{
    setFixedSize(LoginView::kSize);
    setWindowTitle(tr("登录 Quenza"));
    // The web sign-in opens its page in the browser, which has to come over the card.
    setKeptAbove(false);
}

} // namespace quenza
