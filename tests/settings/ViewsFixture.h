#pragma once

#include "settings/AuthStore.h"
#include "settings/BillingStore.h"
#include "settings/GlossaryStore.h"
#include "settings/KeychainStore.h"
#include "settings/SettingsStore.h"
#include "settings/UsageStore.h"
#include "settings/UserDefaults.h"
#include "settings/views/DesktopActions.h"
#include "settings/views/SettingsView.h"
#include "support/FakeSpeechService.h"
#include "support/InMemorySecretStore.h"
#include "support/LocalHttpServer.h"
#include "support/ScopedKeychainBackend.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QWidget>

#include <optional>

namespace quenza::test {

// Real stores on files of a temporary folder, the account clients pointed at a local server,
// a fake speech engine and recorded desktop actions. The keychain is an in-memory one unless
// the test hands in another (the session's own).
class ViewsFixture {
public:
    explicit ViewsFixture(SecretStore* keychain = nullptr) : m_keychain(keychain ? *keychain : secrets)
    {
        auth = std::make_unique<AuthStore>([this] { return server.url(); }, defaults, network, opener());
        billing = std::make_unique<BillingStore>(
            [this] { return server.url(); }, [] { return KeychainStore::read(KeychainStore::sessionTokenItem); },
            network, opener());
    }

    SettingsView::Stores stores() { return {settings, glossary, usage, *billing, *auth, speech}; }

    DesktopActions desktop()
    {
        return {[this](bool enabled) {
                    launchRequests.append(enabled);
                    if (!launchSwitchWorks)
                        return false;
                    launchEnabled = enabled;
                    return true;
                },
                [this] { return launchEnabled; }, [this] { ++relaunches; }};
    }

    void signIn(const QString& token, const QString& email)
    {
        KeychainStore::write(KeychainStore::sessionTokenItem, token);
        defaults.set(QStringLiteral("accountEmail"), email);
        auth = std::make_unique<AuthStore>([this] { return server.url(); }, defaults, network, opener());
    }

    static QByteArray statusJson(const QString& plan, qint64 used, qint64 quota,
                                 std::optional<qint64> periodEnd = std::nullopt)
    {
        QString json = QStringLiteral(R"({"plan":"%1","status":"active","used":%2,"quota":%3)")
                           .arg(plan)
                           .arg(used)
                           .arg(quota);
        if (periodEnd)
            json += QStringLiteral(R"(,"periodEnd":%1)").arg(*periodEnd);
        return (json + u'}').toUtf8();
    }

private:
    // Chosen before any store reads the keychain; both items start and end empty.
    class KeychainChoice {
    public:
        explicit KeychainChoice(SecretStore& store) : m_scope(store) { clear(); }
        ~KeychainChoice() { clear(); }

    private:
        static void clear()
        {
            KeychainStore::write(KeychainStore::sessionTokenItem, std::nullopt);
            KeychainStore::write(KeychainStore::byoApiKeyItem, std::nullopt);
        }
        ScopedKeychainBackend m_scope;
    };

public:
    InMemorySecretStore secrets;

private:
    KeychainChoice m_keychain;

public:
    QTemporaryDir dir;
    LocalHttpServer server;
    QNetworkAccessManager network;
    UserDefaults defaults{dir.path() + QStringLiteral("/preferences.json")};
    SettingsStore settings{defaults};
    GlossaryStore glossary{dir.path() + QStringLiteral("/glossary.json")};
    UsageStore usage{defaults};
    FakeSpeechService speech;
    std::unique_ptr<AuthStore> auth;
    std::unique_ptr<BillingStore> billing;

    QList<QUrl> opened;
    QList<bool> launchRequests;
    bool launchEnabled = false;
    bool launchSwitchWorks = true;
    int relaunches = 0;

private:
    UrlOpener opener()
    {
        return [this](const QUrl& url) {
            opened.append(url);
            return true;
        };
    }
};

// The control a screen reader finds under this accessible name.
template <typename T> T* byName(QWidget* root, const QString& name)
{
    for (T* widget : root->findChildren<T*>()) {
        if (widget->accessibleName() == name)
            return widget;
    }
    return nullptr;
}

// Types any text, one character at a time, as key presses carrying that text (QTest's key
// clicks know ASCII only).
inline void typeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

// The controls Tab visits inside `root`, in order, starting at `first`.
inline QList<QWidget*> tabOrder(QWidget* root, QWidget* first)
{
    QList<QWidget*> order{first};
    for (QWidget* next = first->nextInFocusChain(); next != first; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(root) && next->isEnabled() &&
            root->isAncestorOf(next))
            order.append(next);
    }
    return order;
}

} // namespace quenza::test
