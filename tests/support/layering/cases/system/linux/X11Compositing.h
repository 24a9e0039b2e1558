#pragma once

#include "system/WindowCompositing.h"

namespace quenza {

// A port's adapter as it should be: declared and defined here, handed down by app/.
class X11Compositing final : public WindowCompositing {
public:
    bool isActive() const override;
};

} // namespace quenza
