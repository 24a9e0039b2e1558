#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace quenza {

// The failed request: its message as it came, with a warning sign, and a retry button.
class PanelErrorState : public QWidget {
    Q_OBJECT
public:
    PanelErrorState(const QString& message, std::function<void()> retry, QWidget* parent = nullptr);

    void setMessage(const QString& message);
    QString message() const;
    QPushButton* retryButton() const { return m_retry; }

private:
    QLabel* m_message;
    QPushButton* m_retry;
};

} // namespace quenza
