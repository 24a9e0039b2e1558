#include "settings/views/LoginView.h"

#include "settings/views/SignInForm.h"
#include "ui/GlassPanelBackground.h"
#include "ui/HoverButton.h"
#include "ui/PanelStyle.h"
#include "ui/WindowDragger.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace quenza {

LoginView::LoginView(AuthStore& auth, std::function<void()> onDone, std::function<void()> onClose,
                     QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(kSize);
    setAttribute(Qt::WA_TranslucentBackground);
    new WindowDragger(this);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(28, 28, 28, 28);
    outer->setSpacing(0);
    auto* stack = new QVBoxLayout;
    stack->setSpacing(16);
    auto* title = new QLabel(tr("登录 Quenza"));
    title->setFont(PanelStyle::systemFont(20, QFont::Bold));
    auto* subtitle = new QLabel(tr("登录后即可使用 Quenza 云端翻译。"));
    subtitle->setFont(PanelStyle::font(PanelStyle::TextStyle::callout));
    subtitle->setWordWrap(true);
    PanelStyle::setTextColor(*subtitle, PanelStyle::secondary);
    m_form = new SignInForm(auth, std::move(onDone));
    stack->addWidget(title);
    stack->addWidget(subtitle);
    stack->addSpacing(4);
    stack->addWidget(m_form);
    outer->addStretch(1);
    outer->addLayout(stack);
    outer->addStretch(1);

    m_closeButton = new HoverButton(PanelSymbol::xmark, this);
    m_closeButton->setToolTip(tr("关闭面板"));
    m_closeButton->setAccessibleName(tr("关闭面板"));
    m_closeButton->setFocusPolicy(Qt::TabFocus);
    connect(m_closeButton, &HoverButton::clicked, this, [onClose = std::move(onClose)] {
        if (onClose)
            onClose();
    });
    setTabOrder(m_form->backButton(), m_closeButton);
}

void LoginView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    GlassPanelBackground::paint(painter, rect(), kCornerRadius, palette());
}

void LoginView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize button = m_closeButton->sizeHint();
    m_closeButton->setGeometry(width() - 8 - button.width() - 4, 8 + 4, button.width(), button.height());
    m_closeButton->raise();
}

} // namespace quenza
