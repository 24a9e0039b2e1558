#pragma once

#include <QVariantAnimation>
#include <QWidget>

#include <array>
#include <chrono>

namespace quenza {

class MotionPreference;

// A Shift key cap pressed twice, over and over, with a ripple that grows and fades at each
// release. Still, in its released look, while the desktop asks for no animations; it runs only
// while shown.
class DoubleShiftHint : public QWidget {
    Q_OBJECT
public:
    enum class Phase { down1, up1, down2, up2, rest };
    static constexpr std::array allPhases{Phase::down1, Phase::up1, Phase::down2, Phase::up2, Phase::rest};

    static constexpr int kHeight = 76;
    static constexpr QSize kKeySize{108, 56};

    // The length of each phase: a quick ease-in press, a springy release, a long pause.
    static std::chrono::milliseconds duration(Phase phase);
    static std::chrono::milliseconds loopDuration();
    static Phase phaseAt(std::chrono::milliseconds elapsed);
    // How far the key is down `elapsed` into the loop: 0 released, 1 pressed; the spring may
    // swing a little past either end.
    static qreal pressedAt(std::chrono::milliseconds elapsed);

    explicit DoubleShiftHint(MotionPreference& motion, QWidget* parent = nullptr);

    bool isAnimating() const { return m_loop.state() == QAbstractAnimation::Running; }
    qreal pressedAmount() const;

    QSize sizeHint() const override { return {kKeySize.width() * 2, kHeight}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateRunning();
    bool isStill() const;

    MotionPreference& m_motion;
    QVariantAnimation m_loop;
};

} // namespace quenza
