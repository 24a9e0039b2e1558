#pragma once

#include "update/AppcastEntry.h"

#include <QWidget>

class QLabel;
class QNetworkAccessManager;
class QPushButton;

namespace quenza {

class ReleaseNotesWebView;

// The window for a found update: the new and the current version, the release notes, and the
// choices "下载更新", "跳过此版本" and "稍后提醒我" (closing the window means later too).
class UpdateAvailableWindow : public QWidget {
    Q_OBJECT
public:
    explicit UpdateAvailableWindow(QNetworkAccessManager& network, QWidget* parent = nullptr);

    // Fills the window for `update` and brings it to the front.
    void showUpdate(const AppcastEntry& update, const QString& currentVersion, bool offerVersionHistory);
    const AppcastEntry& update() const { return m_update; }

    QLabel* headline() const { return m_headline; }
    QLabel* summary() const { return m_summary; }
    ReleaseNotesWebView* notesView() const { return m_notes; }
    QPushButton* downloadButton() const { return m_download; }
    QPushButton* skipButton() const { return m_skip; }
    QPushButton* laterButton() const { return m_later; }
    QPushButton* versionHistoryButton() const { return m_versionHistory; }

signals:
    void downloadRequested();
    void skipRequested();
    void remindLaterRequested();
    void versionHistoryRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AppcastEntry m_update;
    QLabel* m_headline;
    QLabel* m_summary;
    QLabel* m_notesTitle;
    ReleaseNotesWebView* m_notes;
    QPushButton* m_versionHistory;
    QPushButton* m_skip;
    QPushButton* m_later;
    QPushButton* m_download;
};

} // namespace quenza
