#pragma once

#include "core/BillingStatus.h"

#include <QLocale>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace quenza {

class AppUIState;
class AuthStore;
class BillingStore;

// The tray's menu: every window, the panel, the screenshot translation, the account and quit.
// Rebuilt only when what it shows (the accessibility trust, the account, the billing summary)
// has changed, which the stores announce far more often than it does.
class TrayMenu : public QObject {
    Q_OBJECT

public:
    // What the items do; an empty one does nothing.
    struct Actions {
        std::function<void()> openAccessibilitySettings;
        std::function<void()> showPanel;
        std::function<void()> captureOCR;
        std::function<void()> showHistoryWindow;
        std::function<void()> showSettingsWindow;
        std::function<void()> checkForUpdates;
        // Asked each time the menu opens; the item is enabled without it.
        std::function<bool()> canCheckForUpdates;
        std::function<void()> showVersionHistoryWindow;
        std::function<void()> openWebsite;
        std::function<void()> showLoginWindow;
    };

    TrayMenu(AuthStore& auth, BillingStore& billing, AppUIState& uiState, Actions actions,
             QObject* parent = nullptr);
    ~TrayMenu() override;

    QMenu& menu() { return *m_menu; }
    // "Quenza v" and the program's version, "—" when it has none.
    static QString aboutLine(const QString& version);
    // "免费档 · 1,234/5,000 (25%)"; none without a status.
    std::optional<QString> billingSummary() const;
    static std::optional<QString> billingSummary(const std::optional<BillingStatus>& status,
                                                 const QLocale& locale);
    void rebuild();

signals:
    void quitRequested();

private:
    // What the rebuilt part of the menu depends on.
    struct Shown {
        bool trusted = false;
        std::optional<QString> email;
        std::optional<QString> billingSummary;
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    bool canCheckForUpdates() const;
    Shown currentlyShown() const;

    AuthStore& m_auth;
    BillingStore& m_billing;
    AppUIState& m_uiState;
    Actions m_actions;
    std::unique_ptr<QMenu> m_menu;
    // Made once: clearing the menu drops its action but would never delete a submenu.
    QMenu* m_about = nullptr;
    std::optional<Shown> m_shown;
};

} // namespace quenza
