#pragma once

#include "panel/PanelMode.h"
#include "system/WindowSystem.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>

class QScreen;

namespace quenza {

class FloatingPanel;
class SettingsStore;
class TranslationPanelView;
class TranslationViewModel;

// Owns the one floating window in which every translation is shown: builds it on first use,
// puts a fresh panel view into it on every show, hangs it below the selection or the pointer
// inside the visible screen, follows the view's height and hides it on Escape, on the close
// button and, by preference, when it loses the focus.
class FloatingPanelController : public QObject {
    Q_OBJECT
public:
    // The desktop facts the controller asks for; the defaults ask Qt.
    struct Environment {
        std::function<QPointF()> pointerPosition;
        // Gives the keyboard back to the window that had it before the panel showed.
        std::function<void()> returnFocus;
    };

    // Without a compositing manager in `windows` the panel and its popovers are cut to their
    // rounded shape.
    FloatingPanelController(TranslationViewModel& viewModel, SettingsStore& settings, WindowSystem windows,
                            QObject* parent = nullptr);
    FloatingPanelController(TranslationViewModel& viewModel, SettingsStore& settings, WindowSystem windows,
                            Environment environment, QObject* parent = nullptr);
    ~FloatingPanelController() override;

    // `near` is the selection's or focused field's screen rectangle (top-left origin), if known.
    void show(PanelMode mode, const std::optional<QRectF>& near);
    // Stops read-aloud at once and hides the panel, handing the keyboard back to the window that
    // had it; the session's requests are cancelled, dictation and texts stay.
    void hide();

    FloatingPanel* panel() const { return m_panel.get(); }
    TranslationPanelView* view() const;
    std::optional<QPointF> anchorTopLeft() const { return m_anchorTopLeft; }
    std::optional<QRectF> lastRect() const { return m_lastRect; }

    void applyDynamicHeight(qreal height);
    // The focus-loss rule, run when the panel stops being the active window.
    void windowDidResignKey();


private:
    void makePanel();
    QPointF computeAnchor(const std::optional<QRectF>& rect) const;
    void applyPosition();
    QScreen* screenAt(QPointF point) const;
    void runReplyRoad();

    TranslationViewModel& m_viewModel;
    SettingsStore& m_settings;
    WindowSystem m_windows;
    Environment m_environment;
    std::unique_ptr<FloatingPanel> m_panel;
    std::optional<QPointF> m_anchorTopLeft;
    std::optional<QRectF> m_lastRect;
};

} // namespace quenza
