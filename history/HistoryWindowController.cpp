#include "history/HistoryWindowController.h"

#include "history/HistoryView.h"

#include "ui/StandardWindow.h"
#include "ui/WindowPresenter.h"

#include <QWidget>

namespace quenza {

HistoryWindowController::HistoryWindowController(HistoryStore& store, Clipboard& clipboard, QObject* parent)
    : QObject(parent), m_store(store), m_clipboard(clipboard)
{
}

HistoryWindowController::~HistoryWindowController() = default;

void HistoryWindowController::show()
{
    if (!m_window) {
        m_view = new HistoryView(m_store, m_clipboard);
        //: translation history window title
        m_window = StandardWindow::make(tr("翻译历史"), QSize(520, 440), m_view);
        WindowPresenter::centre(*m_window);
    }
    WindowPresenter::bringToFront(*m_window);
}

} // namespace quenza
