// The selection capture's direct-read road and the per-key cost of the double-Shift monitor.
#include "system/HotKeyMonitor.h"
#include "system/QtEventPump.h"
#include "system/SelectionService.h"
#include "system/linux/AtspiAccessibility.h"
#include "system/linux/QtClipboard.h"
#include "system/linux/RawKeyTranslator.h"
#include "system/linux/X11WindowFocus.h"
#include "system/linux/XTestKeyboard.h"
#include "system/linux/XcbConnection.h"

#include "support/FakeAccessibility.h"
#include "support/FakeAccessibleElement.h"
#include "support/FakeClipboard.h"
#include "support/FakeKeyboard.h"
#include "support/TextAppProcess.h"


#include <benchmark/benchmark.h>

#include <chrono>

namespace quenza {
namespace {

// The real event loop, adding up how long the capture's waits took (on the direct-read road
// only the waits before the first read run).
class TimingPump final : public EventPump {
public:
    double now() const override { return m_pump.now(); }
    void runOnce(double maxSeconds) override
    {
        const double start = m_pump.now();
        m_pump.runOnce(maxSeconds);
        m_firstWait += m_pump.now() - start;
    }
    void reset() { m_firstWait = 0; }
    double firstWait() const { return m_firstWait; }

private:
    QtEventPump m_pump;
    double m_firstWait = 0;
};

double seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A real application's field read through AT-SPI; needs the desktop test session.
void BM_CaptureDirectReadAtspi(benchmark::State& state)
{
    std::shared_ptr<XcbConnection> connection = XcbConnection::open();
    test::TextAppProcess app;
    if (!connection || !app.start(QStringLiteral(QUENZA_TEXTAPP_PATH)) || !app.focus()) {
        state.SkipWithError(
            "needs an X display and the accessibility bus (run under tests/support/desktop-env)");
        return;
    }
    app.command(QStringLiteral("set-field Hello quenza world"));
    app.command(QStringLiteral("select-field 6 6"));
    AtspiAccessibility accessibility;
    QtClipboard clipboard;
    XTestKeyboard keyboard(connection);
    X11WindowFocus focus(connection);
    TimingPump pump;
    const DesktopPorts ports{accessibility, clipboard, keyboard, focus, pump};
    double beyondFirstWait = 0;
    std::int64_t captures = 0;
    for (auto _ : state) {
        pump.reset();
        const double start = seconds();
        const Selection selection = SelectionService::capture(ports);
        const double elapsed = seconds() - start;
        if (selection.text != QLatin1String("quenza")) {
            state.SkipWithError("the direct read did not find the selection");
            return;
        }
        beyondFirstWait += elapsed - pump.firstWait();
        ++captures;
        state.SetIterationTime(elapsed);
    }
    state.counters["beyond_first_wait_ms"] = captures ? beyondFirstWait / captures * 1000.0 : 0;
}
BENCHMARK(BM_CaptureDirectReadAtspi)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// The rules alone, over in-memory ports.
void BM_CaptureDirectReadRules(benchmark::State& state)
{
    auto field = std::make_shared<test::FakeAccessibleElement>();
    field->role_ = AccessibleElement::InputRole::TextField;
    field->range = TextRange{0, 6};
    field->selected = QStringLiteral("quenza");
    field->bounds = QRectF(100, 200, 40, 16);
    test::FakeAccessibility accessibility;
    accessibility.focused = [field] { return field; };
    test::FakeClipboard clipboard;
    test::FakeKeyboard keyboard;
    struct InstantPump final : EventPump {
        double now() const override { return seconds(); }
        void runOnce(double) override {}
    } pump;
    const DesktopPorts ports{accessibility, clipboard, keyboard, keyboard, pump};
    for (auto _ : state)
        benchmark::DoNotOptimize(SelectionService::capture(ports));
}
BENCHMARK(BM_CaptureDirectReadRules)->Unit(benchmark::kMicrosecond);

// One raw key event through the translator and the double-Shift rule, with the real clock.
void BM_MonitorKeyEvent(benchmark::State& state)
{
    struct NoSource final : KeyEventSource {
        bool start(Sink) override { return true; }
        void reenable() override {}
    } source;
    HotKeyMonitor monitor(source);
    int fired = 0;
    monitor.setOnDoubleShift([&] { ++fired; });
    RawKeyTranslator translator;
    std::bitset<256> modifiers;
    modifiers.set(37);
    std::bitset<256> shifts;
    shifts.set(50);
    translator.setKeys(modifiers, shifts);
    // Typing with the odd Shift: letter down and up, Shift down and up.
    const std::pair<bool, std::uint32_t> keys[] = {{true, 38}, {false, 38}, {true, 50}, {false, 50}};
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [pressed, keycode] = keys[next];
        next = (next + 1) % std::size(keys);
        monitor.handle(translator.translate(pressed, keycode));
    }
    benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_MonitorKeyEvent)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace quenza
