#pragma once

#include <QObject>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QWidget;

namespace quenza {

class VersionHistoryView;

// The version history window: made at the first `show()` (600 × 440, centred on the screen under
// the pointer, titled "版本历史")
// and kept for the controller's life; closing only hides it. Each time it appears it downloads
// `feedUrl` again through `network`.
//
//   VersionHistoryWindowController versions(network, QUrl(QStringLiteral(QUENZA_UPDATE_FEED_URL)));
//   versions.show(); // the menu's version history item, or the update reminders' request
class VersionHistoryWindowController : public QObject {
    Q_OBJECT
public:
    VersionHistoryWindowController(QNetworkAccessManager& network, QUrl feedUrl, QObject* parent = nullptr);
    ~VersionHistoryWindowController() override;

    // Makes the window when needed and brings it to the front with the keyboard focus.
    void show();

    QWidget* window() const { return m_window.get(); }
    VersionHistoryView* view() const { return m_view; }

private:
    QNetworkAccessManager& m_network;
    QUrl m_feedUrl;
    std::unique_ptr<QWidget> m_window;
    VersionHistoryView* m_view = nullptr;
};

} // namespace quenza
