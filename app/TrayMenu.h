#pragma once

#include "core/BillingStatus.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;

namespace quenza {

class AppUIState;
class AuthStore;
class BillingStore;

// The tray's menu: every window, the panel, the screenshot translation, the account and quit.
// Rebuilt only when what it shows (the accessibility trust, the account, the billing summary)
// has changed, which the stores announce far more often than it does. The items with a shortcut
// are made once and kept: their keys work while the menu is open, and in any window the items are
// added to (application-wide shortcuts).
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
    const Actions& actions() const { return m_actions; }
    // "Quenza v" and the program's version, "—" when it has none.
    static QString aboutLine(const QString& version);
    // "免费档 · 1,234/5,000 (25%)"; none without a status.
    std::optional<QString> billingSummary() const;
    static std::optional<QString> billingSummary(const std::optional<BillingStatus>& status,
                                                 const QLocale& locale);
    void rebuild();
    // The panel, screenshot, history, settings and quit items, which carry the shortcuts.
    const QList<QAction*>& shortcutItems() const { return m_shortcutItems; }

signals:
    void quitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the rebuilt part of the menu depends on.
    struct Shown {
        bool trusted = false;
        std::optional<QString> email;
        std::optional<QString> billingSummary;
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    bool canCheckForUpdates() const;
    QAction* makeShortcutItem(const QString& title, const QString& keys, const std::function<void()>& action);
    Shown currentlyShown() const;

    AuthStore& m_auth;
    BillingStore& m_billing;
    AppUIState& m_uiState;
    Actions m_actions;
    std::unique_ptr<QMenu> m_menu;
    QList<QAction*> m_shortcutItems;
    QAction* m_panelItem;
    QAction* m_screenshotItem;
    QAction* m_historyItem;
    QAction* m_settingsItem;
    QAction* m_quitItem;
    // Made once: clearing the menu drops its action but would never delete a submenu.
    QMenu* m_about = nullptr;
    std::optional<Shown> m_shown;
};

} // namespace quenza
