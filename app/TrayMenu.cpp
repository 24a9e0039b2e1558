#include "app/TrayMenu.h"

#include "app/AppCoordinator.h"
#include "app/AppUIState.h"
#include "settings/AuthStore.h"
#include "settings/BillingStore.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

namespace quenza {

namespace {

void addLabel(QMenu& menu, const QString& text)
{
    QAction* label = menu.addAction(text);
    label->setEnabled(false);
}

} // namespace

TrayMenu::TrayMenu(AppCoordinator& coordinator, QObject* parent)
    : QObject(parent), m_coordinator(coordinator), m_menu(std::make_unique<QMenu>())
{
    // Reading these two creates them; the menu watches them for as long as it lives.
    AuthStore& auth = m_coordinator.authStore();
    BillingStore& billing = m_coordinator.billingStore();
    // Queued: an item's own action (sign out) may change what the menu shows while it runs.
    const auto rebuildSoon = [this](auto* sender, auto signal) {
        connect(sender, signal, this, &TrayMenu::rebuild, Qt::QueuedConnection);
    };
    rebuildSoon(&auth, &AuthStore::emailChanged);
    rebuildSoon(&billing, &BillingStore::statusChanged);
    rebuildSoon(&billing, &BillingStore::loadingChanged);
    rebuildSoon(&billing, &BillingStore::errorTextChanged);
    rebuildSoon(&m_coordinator.uiState(), &AppUIState::accessibilityTrustedChanged);
    rebuild();
}

TrayMenu::~TrayMenu() = default;

QString TrayMenu::aboutLine(const QString& version)
{
    return QStringLiteral("Quenza v") + (version.isEmpty() ? QStringLiteral("—") : version);
}

void TrayMenu::rebuild()
{
    QMenu& menu = *m_menu;
    menu.clear();
    AppCoordinator& coordinator = m_coordinator;

    if (!coordinator.uiState().accessibilityTrusted()) {
        addLabel(menu, tr("⚠️ 未授予辅助功能权限，双击 Shift 不可用"));
        connect(menu.addAction(tr("打开系统设置授权…")), &QAction::triggered, &coordinator,
                &AppCoordinator::openAccessibilitySettings);
        menu.addSeparator();
    }
    QAction* panel = menu.addAction(tr("翻译面板"));
    panel->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    connect(panel, &QAction::triggered, &coordinator, &AppCoordinator::showPanel);
    QAction* screenshot = menu.addAction(tr("截图翻译"));
    screenshot->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    connect(screenshot, &QAction::triggered, &coordinator, &AppCoordinator::captureOCR);
    QAction* history = menu.addAction(tr("翻译历史…"));
    history->setShortcut(QKeySequence(QStringLiteral("Ctrl+Y")));
    connect(history, &QAction::triggered, &coordinator, &AppCoordinator::showHistoryWindow);
    menu.addSeparator();

    QAction* settings = menu.addAction(tr("设置…"));
    settings->setShortcut(QKeySequence(QStringLiteral("Ctrl+,")));
    connect(settings, &QAction::triggered, &coordinator, &AppCoordinator::showSettingsWindow);
    QAction* check = menu.addAction(tr("检查更新…"));
    check->setEnabled(coordinator.canCheckForUpdates());
    connect(check, &QAction::triggered, &coordinator, &AppCoordinator::checkForUpdates);
    connect(&menu, &QMenu::aboutToShow, check,
            [check, &coordinator] { check->setEnabled(coordinator.canCheckForUpdates()); });
    QMenu* about = menu.addMenu(tr("关于"));
    addLabel(*about, aboutLine(QCoreApplication::applicationVersion()));
    about->addSeparator();
    connect(about->addAction(tr("版本历史…")), &QAction::triggered, &coordinator,
            &AppCoordinator::showVersionHistoryWindow);
    connect(about->addAction(tr("访问官网")), &QAction::triggered, &coordinator, &AppCoordinator::openWebsite);
    menu.addSeparator();

    const std::optional<QString>& email = coordinator.authStore().email();
    if (!email) {
        connect(menu.addAction(tr("登录…")), &QAction::triggered, &coordinator, &AppCoordinator::showLoginWindow);
    } else {
        addLabel(menu, *email);
        if (const std::optional<QString> summary = coordinator.billingSummary())
            addLabel(menu, *summary);
        connect(menu.addAction(tr("登出")), &QAction::triggered, &coordinator.authStore(), &AuthStore::signOut);
    }
    menu.addSeparator();

    QAction* quit = menu.addAction(tr("退出 Quenza"));
    quit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    connect(quit, &QAction::triggered, this, &TrayMenu::quitRequested);
}

} // namespace quenza
