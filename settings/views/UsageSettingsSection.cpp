#include "settings/views/UsageSettingsSection.h"

#include "settings/UsageStore.h"
#include "ui/MediumDate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <limits>

namespace quenza {

namespace {

QLabel* valueLabel()
{
    auto* label = new QLabel;
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

UsageSettingsSection::UsageSettingsSection(UsageStore& usage, QWidget* parent)
    : SettingsSection(tr("用量统计"), parent), m_usage(usage)
{
    m_requests = valueLabel();
    m_prompt = valueLabel();
    m_completion = valueLabel();
    m_total = valueLabel();
    addRow(tr("翻译请求"), m_requests);
    addRow(tr("输入 tokens"), m_prompt);
    addRow(tr("输出 tokens"), m_completion);
    addRow(tr("合计 tokens"), m_total);

    auto* sinceRow = new QWidget;
    auto* layout = new QHBoxLayout(sinceRow);
    layout->setContentsMargins(0, 0, 0, 0);
    m_since = caption(QString());
    auto* reset = new QPushButton(tr("重置"));
    connect(reset, &QPushButton::clicked, &usage, [this] { m_usage.reset(); });
    m_reset = reset;
    layout->addWidget(m_since, 1);
    layout->addWidget(reset);
    addRow(sinceRow);

    for (auto changed : {&UsageStore::requestCountChanged, &UsageStore::promptTokensChanged,
                         &UsageStore::completionTokensChanged, &UsageStore::sinceChanged})
        connect(&usage, changed, this, &UsageSettingsSection::showFigures);
    showFigures();
}

void UsageSettingsSection::showFigures()
{
    const QLocale locale;
    //: request count value
    m_requests->setText(tr("%1 次").arg(locale.toString(m_usage.requestCount())));
    m_prompt->setText(locale.toString(m_usage.promptTokens()));
    m_completion->setText(locale.toString(m_usage.completionTokens()));
    // The sum stops at the largest count, as the counters themselves do.
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    const qint64 prompt = m_usage.promptTokens();
    const qint64 completion = m_usage.completionTokens();
    const qint64 total = completion > largest - prompt ? largest : prompt + completion;
    m_total->setText(locale.toString(total));
    //: tracking since date
    m_since->setText(tr("自 %1 起统计").arg(MediumDate::text(m_usage.since().toLocalTime().date(), locale)));
}

} // namespace quenza
