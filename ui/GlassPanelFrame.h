#pragma once

#include <QWidget>

namespace quenza {

class WindowCompositing;

// The translucent rounded slab behind the content of a frameless window (the panel's popovers,
// the onboarding card and the sign-in window use radius 28). Its window must be translucent;
// without a compositing manager the window is cut to the slab's outline.
class GlassPanelFrame : public QWidget {
    Q_OBJECT
public:
    GlassPanelFrame(qreal cornerRadius, const WindowCompositing& compositing, QWidget* parent = nullptr);

    qreal cornerRadius() const { return m_cornerRadius; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    qreal m_cornerRadius;
    const WindowCompositing& m_compositing;
};

} // namespace quenza
