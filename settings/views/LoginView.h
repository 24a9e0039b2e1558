#pragma once

#include <QWidget>

#include <functional>

namespace quenza {

class AuthStore;
class HoverButton;
class SignInForm;

// The sign-in card: title, subtitle and the sign-in form on the glass slab, with a close button
// in its top-right corner. Dragging its empty background moves the window.
class LoginView : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kSize{360, 320};
    static constexpr qreal kCornerRadius = 28;

    LoginView(AuthStore& auth, std::function<void()> onDone, std::function<void()> onClose,
              QWidget* parent = nullptr);

    SignInForm* form() const { return m_form; }
    HoverButton* closeButton() const { return m_closeButton; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    SignInForm* m_form;
    HoverButton* m_closeButton;
};

} // namespace quenza
