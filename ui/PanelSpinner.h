#pragma once

#include <QTimer>
#include <QWidget>

namespace quenza {

// A small indeterminate progress indicator. It animates only while it is shown.
class PanelSpinner : public QWidget {
    Q_OBJECT
public:
    explicit PanelSpinner(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer m_timer;
    int m_step = 0;
};

} // namespace quenza
