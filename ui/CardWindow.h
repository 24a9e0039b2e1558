#pragma once

#include <QWidget>

#include <functional>

namespace quenza {

class WindowHints;

// A frameless card window: above other windows unless told otherwise, out of the task bar and the pager,
// taking the keyboard for its input fields. Its visible shape is drawn by its content; without a compositing
// manager it is cut to its rounded outline so no black corners show. Escape runs `onCancel`.
class CardWindow : public QWidget {
    Q_OBJECT
public:
    CardWindow(qreal cornerRadius, WindowHints& hints, QWidget* parent = nullptr);

    // Run on Escape instead of any inherited behaviour.
    std::function<void()> onCancel;

    // Replaces the previous content, which is deleted.
    void setContentView(QWidget* content);
    QWidget* contentView() const { return m_content; }

    void setShapeMasked(bool masked);
    // Above other windows (as made) or at the ordinary window level; call before the first show.
    void setKeptAbove(bool above) { setWindowFlag(Qt::WindowStaysOnTopHint, above); }
    // On every virtual desktop from the next show on.
    void setOnAllDesktops(bool onAll) { m_onAllDesktops = onAll; }
    bool isOnAllDesktops() const { return m_onAllDesktops; }
    bool isShapeMasked() const { return m_shapeMasked; }
    qreal cornerRadius() const { return m_cornerRadius; }

signals:
    // The window stopped being the active window.
    void resignedKey();
    void resized();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateMask();

    qreal m_cornerRadius;
    WindowHints& m_hints;
    QWidget* m_content = nullptr;
    bool m_shapeMasked = true;
    bool m_onAllDesktops = false;
};

} // namespace quenza
