#include "settings/views/LoginWindow.h"

#include "settings/views/LoginView.h"

namespace quenza {

LoginWindow::LoginWindow(WindowHints& hints, QWidget* parent) : CardWindow(LoginView::kCornerRadius, hints, parent)
{
    setFixedSize(LoginView::kSize);
    setWindowTitle(tr("登录 Quenza"));
}

} // namespace quenza
