#include "settings/views/AccountSettingsTab.h"

#include "settings/AuthStore.h"
#include "settings/BillingStore.h"
#include "settings/views/SettingsSection.h"
#include "settings/views/SignInForm.h"
#include "settings/views/SubscriptionSettingsSection.h"
#include "settings/views/UsageSettingsSection.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quenza {

AccountSettingsTab::AccountSettingsTab(AuthStore& auth, BillingStore& billing, UsageStore& usage, QWidget* parent)
    : QWidget(parent), m_auth(auth), m_billing(billing)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(18);

    m_account = new SettingsSection(tr("账户"));
    m_email = new QLabel;
    m_email->setTextFormat(Qt::PlainText);
    m_email->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_account->addRow(tr("已登录"), m_email);
    auto* signOut = new QPushButton(tr("登出"));
    connect(signOut, &QPushButton::clicked, this, [this] {
        m_auth.signOut();
        m_billing.refresh();
    });
    m_signOut = signOut;
    m_account->addButtonRow(signOut);
    m_subscription = new SubscriptionSettingsSection(billing);
    m_usage = new UsageSettingsSection(usage);

    m_signIn = new SettingsSection(tr("登录"));
    m_signIn->addCaption(tr("登录后即可使用 Quenza 云端翻译，用量与订阅随账户保存。"));
    m_form = makeForm();
    m_formRow = m_signIn->addRow(m_form);
    m_formRow->layout()->setContentsMargins(12, 10, 12, 12);

    layout->addWidget(m_account);
    layout->addWidget(m_subscription);
    layout->addWidget(m_usage);
    layout->addWidget(m_signIn);
    layout->addStretch(1);

    connect(&auth, &AuthStore::emailChanged, this, &AccountSettingsTab::rebuild);
    connect(&billing, &BillingStore::statusChanged, this, &AccountSettingsTab::rebuild);
    rebuild();
}

SignInForm* AccountSettingsTab::makeForm()
{
    return new SignInForm(m_auth, [this] { m_billing.refresh(); });
}

void AccountSettingsTab::rebuild()
{
    const bool wasSignedIn = m_signedIn;
    m_signedIn = m_auth.isSignedIn();
    // The form belongs to the signed-out content: after a sign-out it starts over, not in the
    // stage, code and error of the sign-in that came before.
    if (wasSignedIn && !m_signedIn) {
        SignInForm* fresh = makeForm();
        delete m_formRow->layout()->replaceWidget(m_form, fresh);
        m_form->hide();
        m_form->deleteLater();
        m_form = fresh;
    }
    m_email->setText(m_auth.email().value_or(QString()));
    m_signIn->setVisible(!m_signedIn);
    m_account->setVisible(m_signedIn);
    m_subscription->setVisible(m_signedIn);
    m_usage->setVisible(m_signedIn);
}

} // namespace quenza
