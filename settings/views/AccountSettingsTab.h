#pragma once

#include <QWidget>

class QAbstractButton;
class QLabel;

namespace quenza {

class AuthStore;
class BillingStore;
class SettingsSection;
class SignInForm;
class SubscriptionSettingsSection;
class UsageSettingsSection;
class UsageStore;

// The account tab: signed in, who it is with sign-out, the subscription and the local usage;
// signed out, a short explanation and the sign-in form.
class AccountSettingsTab : public QWidget {
    Q_OBJECT
public:
    AccountSettingsTab(AuthStore& auth, BillingStore& billing, UsageStore& usage, QWidget* parent = nullptr);

    bool showsSignedIn() const { return m_signedIn; }
    SettingsSection* accountSection() const { return m_account; }
    QLabel* emailLabel() const { return m_email; }
    QAbstractButton* signOutButton() const { return m_signOut; }
    SubscriptionSettingsSection* subscriptionSection() const { return m_subscription; }
    UsageSettingsSection* usageSection() const { return m_usage; }
    SettingsSection* signInSection() const { return m_signIn; }
    SignInForm* signInForm() const { return m_form; }

private:
    // Which content shows follows the keychain at each change of the account.
    void rebuild();
    SignInForm* makeForm();

    AuthStore& m_auth;
    BillingStore& m_billing;
    bool m_signedIn = false;
    SettingsSection* m_account;
    QLabel* m_email;
    QAbstractButton* m_signOut;
    SubscriptionSettingsSection* m_subscription;
    UsageSettingsSection* m_usage;
    SettingsSection* m_signIn;
    QWidget* m_formRow;
    SignInForm* m_form;
};

} // namespace quenza
