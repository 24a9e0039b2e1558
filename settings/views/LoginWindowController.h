#pragma once

#include "system/WindowSystem.h"

#include <QObject>

#include <memory>

namespace quenza {

class AuthStore;
class LoginView;
class LoginWindow;

// The sign-in window, built on the first show and kept, so a later show finds the form as it
// was left. Escape, the close button and a successful sign-in all hide it.
class LoginWindowController : public QObject {
    Q_OBJECT
public:
    LoginWindowController(AuthStore& auth, WindowSystem windows, QObject* parent = nullptr);
    ~LoginWindowController() override;

    // Builds the window on the first call; centres it then, and brings it to the front always.
    void show();
    void close();
    bool isVisible() const;

    LoginWindow* window() const { return m_window.get(); }
    LoginView* view() const { return m_view; }

private:
    void makeWindow();

    AuthStore& m_auth;
    WindowSystem m_windows;
    std::unique_ptr<LoginWindow> m_window;
    LoginView* m_view = nullptr;
};

} // namespace quenza
