#include "app/TrayMenu.h"

#include "app/AppUIState.h"
#include "settings/AuthStore.h"
#include "settings/BillingStore.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include <algorithm>
#include <cmath>

namespace quenza {

namespace {

void addLabel(QMenu& menu, const QString& text)
{
    QAction* label = menu.addAction(text);
    label->setEnabled(false);
}

// An item that runs `action`, if there is one.
QAction* addItem(QMenu& menu, const QString& title, const std::function<void()>& action)
{
    QAction* item = menu.addAction(title);
    QObject::connect(item, &QAction::triggered, item, [action] {
        if (action)
            action();
    });
    return item;
}

} // namespace

TrayMenu::TrayMenu(AuthStore& auth, BillingStore& billing, AppUIState& uiState, Actions actions,
                   QObject* parent)
    : QObject(parent), m_auth(auth), m_billing(billing), m_uiState(uiState), m_actions(std::move(actions)),
      m_menu(std::make_unique<QMenu>()),
      m_panelItem(makeShortcutItem(tr("翻译面板"), QStringLiteral("Ctrl+T"), m_actions.showPanel)),
      m_screenshotItem(makeShortcutItem(tr("截图翻译"), QStringLiteral("Ctrl+S"), m_actions.captureOCR)),
      m_historyItem(makeShortcutItem(tr("翻译历史…"), QStringLiteral("Ctrl+Y"), m_actions.showHistoryWindow)),
      m_settingsItem(makeShortcutItem(tr("设置…"), QStringLiteral("Ctrl+,"), m_actions.showSettingsWindow)),
      m_quitItem(
          makeShortcutItem(tr("退出 Quenza"), QStringLiteral("Ctrl+Q"), [this] { emit quitRequested(); }))
{
    m_menu->installEventFilter(this);
    // Queued: an item's own action (sign out) may change what the menu shows while it runs.
    const auto rebuildSoon = [this](auto* sender, auto signal) {
        connect(sender, signal, this, &TrayMenu::rebuild, Qt::QueuedConnection);
    };
    rebuildSoon(&m_auth, &AuthStore::emailChanged);
    rebuildSoon(&m_billing, &BillingStore::statusChanged);
    rebuildSoon(&m_uiState, &AppUIState::accessibilityTrustedChanged);
    m_about = new QMenu(tr("关于"), m_menu.get());
    addLabel(*m_about, aboutLine(QCoreApplication::applicationVersion()));
    m_about->addSeparator();
    addItem(*m_about, tr("版本历史…"), m_actions.showVersionHistoryWindow);
    addItem(*m_about, tr("访问官网"), m_actions.openWebsite);
    rebuild();
}

TrayMenu::~TrayMenu() = default;

// Kept across rebuilds, so that the windows holding it keep its key. A key taken by a window
// while the menu is open closes the menu as a click would.
QAction* TrayMenu::makeShortcutItem(const QString& title, const QString& keys,
                                    const std::function<void()>& action)
{
    auto* item = new QAction(title, this);
    item->setShortcut(QKeySequence(keys));
    item->setShortcutContext(Qt::ApplicationShortcut);
    connect(item, &QAction::triggered, m_menu.get(), &QMenu::hide);
    connect(item, &QAction::triggered, this, [action] {
        if (action)
            action();
    });
    m_shortcutItems.append(item);
    return item;
}

// Qt matches no shortcut of a tray menu's items (they belong to no window), so the open menu
// runs them itself.
bool TrayMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_menu.get() || event->type() != QEvent::KeyPress)
        return false;
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (QAction* item : std::as_const(m_shortcutItems)) {
        if (item->isEnabled() && item->shortcut() == pressed) {
            item->trigger();
            return true;
        }
    }
    return false;
}

QString TrayMenu::aboutLine(const QString& version)
{
    return QStringLiteral("Quenza v") + (version.isEmpty() ? QStringLiteral("—") : version);
}

bool TrayMenu::canCheckForUpdates() const
{
    return !m_actions.canCheckForUpdates || m_actions.canCheckForUpdates();
}

TrayMenu::Shown TrayMenu::currentlyShown() const
{
    Shown shown;
    shown.trusted = m_uiState.accessibilityTrusted();
    shown.email = m_auth.email();
    if (shown.email)
        shown.billingSummary = billingSummary();
    return shown;
}

void TrayMenu::rebuild()
{
    Shown shown = currentlyShown();
    if (m_shown == shown)
        return;
    m_shown = std::move(shown);
    QMenu& menu = *m_menu;
    menu.clear();

    if (!m_shown->trusted) {
        addLabel(menu, tr("⚠️ 未授予辅助功能权限，双击 Shift 不可用"));
        addItem(menu, tr("打开系统设置授权…"), m_actions.openAccessibilitySettings);
        menu.addSeparator();
    }
    menu.addAction(m_panelItem);
    menu.addAction(m_screenshotItem);
    menu.addAction(m_historyItem);
    menu.addSeparator();

    menu.addAction(m_settingsItem);
    QAction* check = addItem(menu, tr("检查更新…"), m_actions.checkForUpdates);
    check->setEnabled(canCheckForUpdates());
    connect(&menu, &QMenu::aboutToShow, check, [this, check] { check->setEnabled(canCheckForUpdates()); });
    menu.addMenu(m_about);
    menu.addSeparator();

    if (!m_shown->email) {
        addItem(menu, tr("登录…"), m_actions.showLoginWindow);
    } else {
        addLabel(menu, *m_shown->email);
        if (m_shown->billingSummary)
            addLabel(menu, *m_shown->billingSummary);
        connect(menu.addAction(tr("登出")), &QAction::triggered, &m_auth, &AuthStore::signOut);
    }
    menu.addSeparator();

    menu.addAction(m_quitItem);
}

std::optional<QString> TrayMenu::billingSummary() const
{
    return billingSummary(m_billing.status(), QLocale());
}

std::optional<QString> TrayMenu::billingSummary(const std::optional<BillingStatus>& status, const QLocale& locale)
{
    if (!status)
        return std::nullopt;
    //: free plan
    const QString plan = status->plan == u"pro" ? QStringLiteral("Pro") : tr("免费档");
    long long percent = 0;
    if (status->quota >= 1) {
        const double ratio = std::min(1.0, double(status->used) / double(status->quota));
        percent = std::llround(ratio * 100.0);
    }
    return plan + QStringLiteral(" · ") + locale.toString(status->used) + u'/' + locale.toString(status->quota) +
           QStringLiteral(" (") + QString::number(percent) + QStringLiteral("%)");
}

} // namespace quenza
