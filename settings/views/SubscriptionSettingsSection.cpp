#include "settings/views/SubscriptionSettingsSection.h"

#include "settings/BillingStore.h"
#include "ui/MediumDate.h"
#include "ui/PanelStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace quenza {

namespace {

constexpr int kBarSteps = 1000;

QWidget* rowOf(std::initializer_list<QWidget*> leading, std::initializer_list<QWidget*> trailing)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : leading)
        layout->addWidget(widget);
    layout->addStretch(1);
    for (QWidget* widget : trailing)
        layout->addWidget(widget);
    return row;
}

} // namespace

SubscriptionSettingsSection::SubscriptionSettingsSection(BillingStore& billing, QWidget* parent)
    : SettingsSection(tr("订阅"), parent), m_billing(billing)
{
    m_plan = new QLabel;
    m_plan->setFont(PanelStyle::systemFont(13, QFont::DemiBold));
    m_quota = caption(QString());
    m_quota->setWordWrap(false);
    m_bar = new QProgressBar;
    m_bar->setRange(0, kBarSteps);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(8);
    m_bar->setAccessibleName(tr("订阅"));
    m_reset = caption(QString());
    m_reset->setFont(PanelStyle::font(PanelStyle::TextStyle::caption2));
    // Plan, bar and reset date read as one figure.
    auto* summary = new QWidget;
    auto* summaryLayout = new QVBoxLayout(summary);
    summaryLayout->setContentsMargins(0, 2, 0, 2);
    summaryLayout->setSpacing(6);
    m_planRow = rowOf({m_plan}, {m_quota});
    summaryLayout->addWidget(m_planRow);
    summaryLayout->addWidget(m_bar);
    summaryLayout->addWidget(m_reset);
    m_summaryRow = addRow(summary);

    auto* planButton = new QPushButton;
    connect(planButton, &QPushButton::clicked, &billing, [this] {
        if (m_billing.status() && m_billing.status()->plan == u"pro")
            m_billing.openPortal();
        else
            m_billing.openCheckout();
    });
    m_planButton = planButton;
    auto* refresh = new QPushButton(tr("刷新"));
    connect(refresh, &QPushButton::clicked, &billing, [this] { m_billing.refresh(); });
    m_refresh = refresh;
    m_buttonRow = addRow(rowOf({planButton}, {refresh}));

    m_empty = caption(QString());
    auto* emptyRefresh = new QPushButton(tr("刷新"));
    connect(emptyRefresh, &QPushButton::clicked, &billing, [this] { m_billing.refresh(); });
    m_emptyRefresh = emptyRefresh;
    m_emptyRow = addRow(rowOf({m_empty}, {emptyRefresh}));

    m_error = caption(QString());
    PanelStyle::setTextColor(*m_error, PanelStyle::red());
    m_errorRow = addRow(m_error);

    for (auto changed : {&BillingStore::statusChanged, &BillingStore::loadingChanged, &BillingStore::errorTextChanged})
        connect(&billing, changed, this, &SubscriptionSettingsSection::showStatus);
    showStatus();
}

double SubscriptionSettingsSection::quotaFraction(qint64 used, qint64 quota)
{
    if (quota < 1)
        return 0;
    return std::clamp(static_cast<double>(used) / static_cast<double>(quota), 0.0, 1.0);
}

void SubscriptionSettingsSection::showEvent(QShowEvent* event)
{
    SettingsSection::showEvent(event);
    if (!event->spontaneous())
        m_billing.refresh();
}

void SubscriptionSettingsSection::showStatus()
{
    const std::optional<BillingStatus>& status = m_billing.status();
    const QLocale locale;
    for (QWidget* row : {m_summaryRow, m_buttonRow})
        row->setVisible(status.has_value());
    m_reset->setVisible(status && status->periodEnd);
    m_emptyRow->setVisible(!status);
    if (status) {
        const bool pro = status->plan == u"pro";
        m_plan->setText(pro ? tr("Pro") : tr("免费档"));
        m_quota->setText(locale.toString(status->used) + QStringLiteral(" / ") + locale.toString(status->quota));
        m_bar->setValue(static_cast<int>(quotaFraction(status->used, status->quota) * kBarSteps));
        if (status->periodEnd) {
            const QDateTime end = QDateTime::fromMSecsSinceEpoch(*status->periodEnd, Qt::UTC).toLocalTime();
            //: billing period reset date
            m_reset->setText(tr("本期于 %1 重置").arg(MediumDate::text(end.date(), locale)));
        }
        m_planButton->setText(pro ? tr("管理订阅") : tr("升级到 Pro"));
    } else {
        m_empty->setText(m_billing.loading() ? tr("加载中…") : tr("暂无订阅信息"));
    }
    m_refresh->setEnabled(!m_billing.loading());
    m_emptyRefresh->setEnabled(!m_billing.loading());
    m_error->setText(m_billing.errorText().value_or(QString()));
    m_errorRow->setVisible(m_billing.errorText().has_value());
}

} // namespace quenza
