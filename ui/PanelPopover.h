#pragma once

#include <QFrame>

namespace quenza {

// A small window hanging below a control, closed by a click outside it or by Escape, like a
// popover. The content is drawn on the panel's rounded slab.
class PanelPopover : public QFrame {
    Q_OBJECT
public:
    explicit PanelPopover(QWidget* anchor);

    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    // Shows the popover below its anchor, kept on the anchor's screen.
    void popUp();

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
    QWidget* m_content = nullptr;
};

} // namespace quenza
