#include "settings/views/LoginWindow.h"

#include "settings/views/LoginView.h"

namespace quenza {

LoginWindow::LoginWindow(QWidget* parent) : CardWindow(LoginView::kCornerRadius, parent)
{
    setFixedSize(LoginView::kSize);
    setWindowTitle(tr("登录 Quenza"));
}

} // namespace quenza
