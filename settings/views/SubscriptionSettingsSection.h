#pragma once

#include "settings/views/SettingsSection.h"

class QAbstractButton;
class QLabel;
class QProgressBar;

namespace quenza {

class BillingStore;

// The account's subscription as the cloud last reported it: plan, quota figures and bar, the
// period's reset date, manage or upgrade, refresh, and the last error. Each time it comes into
// view it asks for a fresh status.
class SubscriptionSettingsSection : public SettingsSection {
    Q_OBJECT
public:
    explicit SubscriptionSettingsSection(BillingStore& billing, QWidget* parent = nullptr);

    QLabel* planLabel() const { return m_plan; }
    QLabel* quotaLabel() const { return m_quota; }
    QProgressBar* quotaBar() const { return m_bar; }
    QLabel* resetLabel() const { return m_reset; }
    QAbstractButton* planButton() const { return m_planButton; }
    QAbstractButton* refreshButton() const { return m_refresh; }
    QLabel* emptyLabel() const { return m_empty; }
    QAbstractButton* emptyRefreshButton() const { return m_emptyRefresh; }
    QLabel* errorLabel() const { return m_error; }

    // The bar's fill, 0 to 1.
    static double quotaFraction(qint64 used, qint64 quota);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showStatus();

    BillingStore& m_billing;
    QWidget* m_summaryRow;
    QWidget* m_planRow;
    QLabel* m_plan;
    QLabel* m_quota;
    QProgressBar* m_bar;
    QLabel* m_reset;
    QWidget* m_buttonRow;
    QAbstractButton* m_planButton;
    QAbstractButton* m_refresh;
    QWidget* m_emptyRow;
    QLabel* m_empty;
    QAbstractButton* m_emptyRefresh;
    QWidget* m_errorRow;
    QLabel* m_error;
};

} // namespace quenza
