#pragma once

#include "update/AppcastEntry.h"
#include "update/PendingReply.h"

#include <QList>
#include <QUrl>
#include <QUuid>
#include <QWidget>

#include <optional>

class QLabel;
class QListWidget;
class QNetworkAccessManager;
class QStackedWidget;

namespace quenza {

class EmptyStateView;
class PanelSpinner;
class ReleaseNotesWebView;

// The version history: the update feed's versions on the left, the selected version's release
// notes on the right. Each time the view appears it downloads the feed again; a failed download
// shows the error view, a body that is no feed an empty list.
class VersionHistoryView : public QWidget {
    Q_OBJECT
public:
    enum class Detail { notes, loading, error, placeholder };

    VersionHistoryView(QNetworkAccessManager& network, QUrl feedUrl, QWidget* parent = nullptr);
    ~VersionHistoryView() override;

    const QList<AppcastEntry>& entries() const { return m_entries; }
    std::optional<QUuid> selectedID() const { return m_selectedID; }
    void setSelectedID(std::optional<QUuid> id);
    // The entry whose id is `selectedID`; none when nothing is selected.
    std::optional<AppcastEntry> selected() const;
    const std::optional<QString>& error() const { return m_error; }
    bool isLoading() const { return m_loading; }
    Detail detail() const;

    // What a version row shows of a feed date: its first 16 characters as a reader counts them
    // (an accent or an emoji joined to its letter is one), the weekday and the date of an RFC 822 date.
    static QString shownDate(const QString& date);

    // Downloads and parses the feed; the view calls it each time it is shown.
    void load();

    QListWidget* versionList() const { return m_list; }
    ReleaseNotesWebView* notesView() const { return m_notes; }
    EmptyStateView* errorView() const { return m_errorView; }
    QLabel* placeholder() const { return m_placeholder; }

signals:
    void loaded();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void onFeedFinished(QNetworkReply& reply);
    void fillList();
    void updateDetail();

    QNetworkAccessManager& m_network;
    QUrl m_feedUrl;
    QList<AppcastEntry> m_entries;
    std::optional<QUuid> m_selectedID;
    std::optional<QString> m_error;
    bool m_loading = true;
    PendingReply m_reply;

    QListWidget* m_list;
    QStackedWidget* m_detail;
    ReleaseNotesWebView* m_notes;
    QWidget* m_spinnerPane;
    PanelSpinner* m_spinner;
    EmptyStateView* m_errorView;
    QLabel* m_placeholder;
};

} // namespace quenza
