#pragma once

#include "system/WindowCompositing.h"
#include "system/WindowHints.h"
#include "system/WindowSystem.h"

#include <QList>
#include <QPointer>
#include <QWindow>

namespace quenza::test {

// A window system whose compositing the test sets (none at first, as on a bare X server or the
// offscreen platform), and which records the windows it was asked to hint.
class FakeWindowSystem final : public WindowCompositing, public WindowHints {
public:
    struct Hinted {
        QPointer<QWindow> window;
        bool allDesktops = false;
    };

    bool compositing = false;
    QList<Hinted> hinted;

    bool isActive() const override { return compositing; }
    void setBeforeMapping(QWindow& window, bool allDesktops) override { hinted.append({&window, allDesktops}); }

    WindowSystem ports() { return {*this, *this}; }
};

} // namespace quenza::test
