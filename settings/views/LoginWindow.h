#pragma once

#include "ui/CardWindow.h"

namespace quenza {

// The borderless sign-in window: a card window at the ordinary window level holding the sign-in
// card; Escape runs its cancel callback, and closing only hides it.
class LoginWindow : public CardWindow {
    Q_OBJECT
public:
    explicit LoginWindow(WindowHints& hints, QWidget* parent = nullptr);
};

} // namespace quenza
