#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <chrono>
#include <functional>
#include <optional>

namespace quenza {

// Two presses of a Shift key (left or right, in any order) less than half a second apart, among
// the key events one window receives. Releases, repeats and other keys neither count nor break
// a pair.
class DoubleShiftDetector : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<std::chrono::milliseconds()>;
    static constexpr std::chrono::milliseconds kMaximumGap{500};

    // The monotonic clock of the process.
    static std::chrono::milliseconds steadyNow();

    DoubleShiftDetector(Clock clock, std::function<void()> onDoubleShift, QObject* parent = nullptr);

    // Starts watching `window` unless already watching one; without a window nothing is watched.
    void install(QWindow* window);
    // Stops watching and forgets the last press.
    void remove();
    bool isInstalled() const { return !m_window.isNull(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void countPress();

    Clock m_clock;
    std::function<void()> m_onDoubleShift;
    QPointer<QWindow> m_window;
    std::optional<std::chrono::milliseconds> m_lastShiftAt;
};

} // namespace quenza
