#include "ui/CardWindow.h"

#include "system/WindowHints.h"
#include "ui/GlassPanelBackground.h"

#include <QKeyEvent>
#include <QWindow>
#include <QVBoxLayout>

namespace quenza {

CardWindow::CardWindow(qreal cornerRadius, WindowHints& hints, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_cornerRadius(cornerRadius)
    , m_hints(hints)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void CardWindow::setContentView(QWidget* content)
{
    if (m_content) {
        layout()->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = content;
    if (m_content)
        layout()->addWidget(m_content);
}

void CardWindow::setShapeMasked(bool masked)
{
    m_shapeMasked = masked;
    updateMask();
}

void CardWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (onCancel)
            onCancel();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CardWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        emit resignedKey();
    QWidget::changeEvent(event);
}

void CardWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateMask();
    emit resized();
}

void CardWindow::showEvent(QShowEvent* event)
{
    // The show event comes before the window is mapped, while the hints still count.
    if (QWindow* window = windowHandle(); window && !event->spontaneous())
        m_hints.setBeforeMapping(*window, m_onAllDesktops);
    QWidget::showEvent(event);
}

void CardWindow::updateMask()
{
    if (m_shapeMasked)
        setMask(GlassPanelBackground::mask(size(), m_cornerRadius));
    else
        clearMask();
}

} // namespace quenza
