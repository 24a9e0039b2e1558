#pragma once

#include <QWidget>

namespace quenza {

// One capsule per step: the current one wide and in the accent colour, the others small dots.
class OnboardingPips : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSpacing = 7;
    static constexpr QSize kDot{7, 7};
    static constexpr QSize kCurrent{20, 7};

    OnboardingPips(int count, QWidget* parent = nullptr);

    void setCurrent(int index);
    int current() const { return m_current; }
    // Where the capsule of step `index` is drawn.
    QRectF capsule(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_count;
    int m_current = 0;
};

} // namespace quenza
