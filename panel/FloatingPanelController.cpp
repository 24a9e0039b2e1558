#include "panel/FloatingPanelController.h"

#include "core/Language.h"
#include "panel/FloatingPanel.h"
#include "panel/PanelGeometry.h"
#include "panel/TranslationPanelView.h"
#include "panel/TranslationViewModel.h"
#include "settings/SettingsStore.h"
#include "system/SpeechService.h"
#include "system/WindowCompositing.h"
#include "ui/WindowPresenter.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <memory>

namespace quenza {

namespace {

constexpr int kSelectionHeight = 140;
constexpr int kComposeHeight = 240;

FloatingPanelController::Environment defaultEnvironment()
{
    return {
        .pointerPosition = [] { return QPointF(QCursor::pos()); },
        .returnFocus = [] {},
    };
}

} // namespace

FloatingPanelController::FloatingPanelController(TranslationViewModel& viewModel, SettingsStore& settings,
                                                 WindowSystem windows, QObject* parent)
    : FloatingPanelController(viewModel, settings, windows, defaultEnvironment(), parent)
{
}

FloatingPanelController::FloatingPanelController(TranslationViewModel& viewModel, SettingsStore& settings,
                                                 WindowSystem windows, Environment environment, QObject* parent)
    : QObject(parent), m_viewModel(viewModel), m_settings(settings), m_windows(windows),
      m_environment(std::move(environment))
{
    const Environment defaults = defaultEnvironment();
    if (!m_environment.pointerPosition)
        m_environment.pointerPosition = defaults.pointerPosition;
    if (!m_environment.returnFocus)
        m_environment.returnFocus = defaults.returnFocus;
}

FloatingPanelController::~FloatingPanelController() = default;

TranslationPanelView* FloatingPanelController::view() const
{
    return m_panel ? qobject_cast<TranslationPanelView*>(m_panel->contentView()) : nullptr;
}

void FloatingPanelController::makePanel()
{
    m_panel = std::make_unique<FloatingPanel>(m_windows.hints);
    m_panel->resize(PanelStyle::kPanelWidth, 220);
    // The window's height is the controller's to choose, not the content's minimum.
    m_panel->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    m_panel->setShapeMasked(!m_windows.compositing.isActive());
    QPointer<FloatingPanelController> self(this);
    m_panel->onCancel = [self] {
        if (self)
            self->hide();
    };
    connect(m_panel.get(), &FloatingPanel::resignedKey, this, &FloatingPanelController::windowDidResignKey);
    connect(m_panel.get(), &FloatingPanel::resized, this, &FloatingPanelController::applyPosition);
}

void FloatingPanelController::show(PanelMode mode, const std::optional<QRectF>& near)
{
    if (!m_panel)
        makePanel();
    m_lastRect = near;

    // A replaced view lingers until its events are done; only the current one may drive the window.
    QPointer<FloatingPanelController> self(this);
    auto current = std::make_shared<QPointer<TranslationPanelView>>();
    auto isCurrent = [self, current] { return self && *current && self->view() == current->data(); };
    TranslationPanelView::Callbacks callbacks{
        .onContentHeight =
            [self, isCurrent](qreal height) {
                if (isCurrent())
                    self->applyDynamicHeight(height);
            },
        .onClose =
            [self, isCurrent] {
                if (isCurrent())
                    self->hide();
            },
        .onReply =
            [self, isCurrent] {
                if (isCurrent())
                    self->runReplyRoad();
            },
    };
    auto* view = new TranslationPanelView(m_viewModel, m_windows.compositing, std::move(callbacks));
    *current = view;
    m_panel->setContentView(view);
    m_panel->resize(PanelStyle::kPanelWidth, mode == PanelMode::selection ? kSelectionHeight : kComposeHeight);

    m_anchorTopLeft = computeAnchor(near);
    applyPosition();
    WindowPresenter::bringToFront(*m_panel);
}

void FloatingPanelController::hide()
{
    m_viewModel.voice().stopSpeaking();
    if (!m_panel || !m_panel->isVisible())
        return;
    // Without a window manager that does it, the user's program would be left without the
    // keyboard. Given back before the window goes, so that no manager picks another window
    // meanwhile; where the user went to another program already, that one keeps it.
    m_environment.returnFocus();
    m_panel->hide();
    // Nobody is left to read what they bring.
    m_viewModel.abandonRequests();
}

QPointF FloatingPanelController::computeAnchor(const std::optional<QRectF>& rect) const
{
    return PanelGeometry::anchorFor(rect, m_environment.pointerPosition());
}

QScreen* FloatingPanelController::screenAt(QPointF point) const
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (QRectF(screen->geometry()).contains(point))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

void FloatingPanelController::applyPosition()
{
    if (!m_panel || !m_anchorTopLeft)
        return;
    const QScreen* screen = screenAt(*m_anchorTopLeft);
    const std::optional<QRectF> available =
        screen ? std::optional<QRectF>(QRectF(screen->availableGeometry())) : std::nullopt;
    const QPointF topLeft =
        PanelGeometry::clampedTopLeft(*m_anchorTopLeft, QSizeF(m_panel->size()), available);
    m_panel->move(topLeft.toPoint());
}

void FloatingPanelController::applyDynamicHeight(qreal height)
{
    if (!m_panel)
        return;
    const QScreen* screen = m_panel->screen() ? m_panel->screen() : QGuiApplication::primaryScreen();
    const std::optional<qreal> visibleHeight =
        screen ? std::optional<qreal>(screen->availableGeometry().height()) : std::nullopt;
    const qreal target = PanelGeometry::followedHeight(height, visibleHeight);
    if (!PanelGeometry::differsNoticeably(m_panel->height(), target))
        return;
    // On a later turn, never inside the call that reported the height.
    QPointer<FloatingPanelController> self(this);
    QTimer::singleShot(0, this, [self, target] {
        if (!self || !self->m_panel || !PanelGeometry::differsNoticeably(self->m_panel->height(), target))
            return;
        self->m_panel->resize(PanelStyle::kPanelWidth, qRound(target));
        self->applyPosition();
    });
}

void FloatingPanelController::windowDidResignKey()
{
    // Our own popovers and menus take the pointer without the panel losing the focus.
    if (QApplication::activePopupWidget())
        return;
    if (!m_settings.closeOnResignFocus() || m_viewModel.isPinned())
        return;
    const bool emptyInput =
        !m_viewModel.voice().isListening() && m_viewModel.sourceText().trimmed().isEmpty();
    if (m_viewModel.mode() == PanelMode::selection || emptyInput)
        hide();
}

void FloatingPanelController::runReplyRoad()
{
    // Copies: the reply session clears the source text before it takes the background.
    const QString background = m_viewModel.sourceText();
    const Language replyTo = m_viewModel.detectedSource();
    m_viewModel.prepareReply(background, replyTo);
    show(PanelMode::reply, m_lastRect);
}

} // namespace quenza
