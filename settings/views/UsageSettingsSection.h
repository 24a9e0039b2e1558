#pragma once

#include "settings/views/SettingsSection.h"

class QAbstractButton;
class QLabel;

namespace quenza {

class UsageStore;

// The local usage counters of this machine since a date, with the reset button.
class UsageSettingsSection : public SettingsSection {
    Q_OBJECT
public:
    explicit UsageSettingsSection(UsageStore& usage, QWidget* parent = nullptr);

    QLabel* requestsValue() const { return m_requests; }
    QLabel* promptValue() const { return m_prompt; }
    QLabel* completionValue() const { return m_completion; }
    QLabel* totalValue() const { return m_total; }
    QLabel* sinceLabel() const { return m_since; }
    QAbstractButton* resetButton() const { return m_reset; }

private:
    void showFigures();

    UsageStore& m_usage;
    QLabel* m_requests;
    QLabel* m_prompt;
    QLabel* m_completion;
    QLabel* m_total;
    QLabel* m_since;
    QAbstractButton* m_reset;
};

} // namespace quenza
