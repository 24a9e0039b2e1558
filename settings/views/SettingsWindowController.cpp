#include "settings/views/SettingsWindowController.h"

#include "ui/WindowPresenter.h"

#include <QVBoxLayout>

namespace quenza {

SettingsWindowController::SettingsWindowController(SettingsView::Stores stores, DesktopActions desktop,
                                                   QObject* parent)
    : QObject(parent), m_stores(stores), m_desktop(std::move(desktop))
{
}

SettingsWindowController::~SettingsWindowController() = default;

void SettingsWindowController::makeWindow()
{
    m_window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                      Qt::CustomizeWindowHint);
    //: settings window title
    m_window->setWindowTitle(tr("Quenza 设置"));
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    // The program lives in the tray: closing its last open window must not end it.
    m_window->setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new SettingsView(m_stores, m_desktop);
    layout->addWidget(m_view);
    m_window->setFixedSize(SettingsView::kSize);

    WindowPresenter::centre(*m_window);
}

void SettingsWindowController::show()
{
    if (!m_window)
        makeWindow();
    WindowPresenter::bringToFront(*m_window);
}

bool SettingsWindowController::isVisible() const
{
    return m_window && m_window->isVisible();
}

} // namespace quenza
