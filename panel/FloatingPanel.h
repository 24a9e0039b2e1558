#pragma once

#include "ui/CardWindow.h"
#include "ui/PanelStyle.h"

namespace quenza {

// The floating translation window: a card window with the panel's corner radius, on every
// virtual desktop, which every show fills with a fresh content view.
class FloatingPanel : public CardWindow {
    Q_OBJECT
public:
    explicit FloatingPanel(WindowHints& hints, QWidget* parent = nullptr);
};

} // namespace quenza
