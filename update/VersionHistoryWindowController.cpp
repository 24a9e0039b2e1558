#include "update/VersionHistoryWindowController.h"

#include "update/VersionHistoryView.h"

#include "ui/StandardWindow.h"
#include "ui/WindowPresenter.h"

#include <QWidget>

namespace quenza {

VersionHistoryWindowController::VersionHistoryWindowController(QNetworkAccessManager& network, QUrl feedUrl,
                                                               QObject* parent)
    : QObject(parent), m_network(network), m_feedUrl(std::move(feedUrl))
{
}

VersionHistoryWindowController::~VersionHistoryWindowController() = default;

void VersionHistoryWindowController::show()
{
    if (!m_window) {
        m_view = new VersionHistoryView(m_network, m_feedUrl);
        //: version history window title
        m_window = StandardWindow::make(tr("版本历史"), QSize(600, 440), m_view);
        WindowPresenter::centre(*m_window);
    }
    WindowPresenter::bringToFront(*m_window);
}

} // namespace quenza
