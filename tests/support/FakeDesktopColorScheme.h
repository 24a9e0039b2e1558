#pragma once

#include "system/DesktopColorScheme.h"

namespace quenza::test {

// A desktop whose preference the test sets; each change is announced.
class FakeDesktopColorScheme : public DesktopColorScheme {
    Q_OBJECT
public:
    bool prefersDark() const override { return m_prefersDark; }

    void setPrefersDark(bool dark)
    {
        m_prefersDark = dark;
        emit changed();
    }

private:
    bool m_prefersDark = false;
};

} // namespace quenza::test
