#pragma once

#include <QObject>

namespace quenza {

// What the menu shows of the coordinator's state.
class AppUIState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool accessibilityTrusted READ accessibilityTrusted WRITE setAccessibilityTrusted NOTIFY
                   accessibilityTrustedChanged)

public:
    explicit AppUIState(bool accessibilityTrusted, QObject* parent = nullptr)
        : QObject(parent), m_accessibilityTrusted(accessibilityTrusted)
    {
    }

    bool accessibilityTrusted() const { return m_accessibilityTrusted; }
    void setAccessibilityTrusted(bool trusted)
    {
        if (m_accessibilityTrusted == trusted)
            return;
        m_accessibilityTrusted = trusted;
        emit accessibilityTrustedChanged();
    }

signals:
    void accessibilityTrustedChanged();

private:
    bool m_accessibilityTrusted;
};

} // namespace quenza
