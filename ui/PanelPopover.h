#pragma once

#include <QFrame>

namespace quenza {

class WindowCompositing;

// A small window hanging below a control, closed by a click outside it or by Escape, like a
// popover. The content is drawn on the panel's rounded slab.
class PanelPopover : public QFrame {
    Q_OBJECT
public:
    PanelPopover(QWidget* anchor, const WindowCompositing& compositing);

    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    // Shows the popover below its anchor, kept on the anchor's screen.
    void popUp();
    // Below the bottom edge of the anchor's window instead of right below the anchor, for an
    // anchor near that edge: the popover then leaves the window's border in view.
    void setHangsBelowWindow(bool below) { m_hangsBelowWindow = below; }

    static constexpr qreal kCornerRadius = 12;

signals:
    void closed();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_anchor;
    const WindowCompositing& m_compositing;
    QWidget* m_content = nullptr;
    bool m_hangsBelowWindow = false;
};

} // namespace quenza
