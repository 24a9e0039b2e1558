#include "ui/PaletteFollower.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace quenza {

PaletteFollower::PaletteFollower(QWidget& widget, const QString& job, Apply apply)
    : QObject(&widget), m_widget(widget), m_apply(std::move(apply))
{
    setObjectName(job);
    widget.installEventFilter(this);
    watchParent();
}

void PaletteFollower::watchParent()
{
    if (m_parent)
        m_parent->removeEventFilter(this);
    m_parent = m_widget.isWindow() ? nullptr : m_widget.parentWidget();
    if (m_parent)
        m_parent->installEventFilter(this);
}

void PaletteFollower::follow(QWidget& widget, const QString& job, Apply apply)
{
    stop(widget, job);
    (new PaletteFollower(widget, job, std::move(apply)))->reapply();
}

void PaletteFollower::stop(QWidget& widget, const QString& job)
{
    delete find(widget, job);
}

PaletteFollower* PaletteFollower::find(QWidget& widget, const QString& job)
{
    for (auto* follower : widget.findChildren<PaletteFollower*>(Qt::FindDirectChildrenOnly))
        if (follower->objectName() == job)
            return follower;
    return nullptr;
}

QPalette PaletteFollower::inheritedPalette(const QWidget& widget)
{
    // As Qt resolves it: a window, and a widget under a style sheet, start from the application's
    // palette; any other widget from its parent's.
    const QWidget* parent = widget.parentWidget();
    if (!parent || widget.isWindow() || widget.testAttribute(Qt::WA_StyleSheet) ||
        parent->testAttribute(Qt::WA_StyleSheet))
        return QApplication::palette(&widget);
    return parent->palette();
}

bool PaletteFollower::eventFilter(QObject* watched, QEvent* event)
{
    // The application's change reaches the widgets in no particular order, so a parent may
    // still hold the old palette here; its own change, passed down, follows as PaletteChange.
    if (watched == &m_widget && event->type() == QEvent::ParentChange)
        watchParent();
    if ((watched == &m_widget || watched == m_parent) &&
        (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange))
        reapply();
    return false;
}

void PaletteFollower::reapply()
{
    // Setting the colour is itself a palette change.
    if (m_applying)
        return;
    m_applying = true;
    m_apply(inheritedPalette(m_widget));
    m_applying = false;
}

} // namespace quenza
