// Capture time in the programs people use: beyond the capture's first wait (the time after its
// first accessibility question), and from a press of Control-Alt-Q or of the second Shift to the
// captured text. Needs
// the desktop test session and the programs of scripts/install-deps.
#include "system/AccessibilityPort.h"
#include "system/CarbonHotKey.h"
#include "system/HotKeyGrabber.h"
#include "system/HotKeyMonitor.h"
#include "system/SelectionService.h"
#include "system/linux/DesktopAccessibilityPermission.h"
#include "system/linux/LinuxDesktop.h"

#include "support/DesktopProgram.h"
#include "support/ProgramLaunchers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <optional>

namespace quenza {
namespace {

using test::DesktopProgram;
namespace ProgramLaunchers = test::ProgramLaunchers;

double seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Notes when the capture asks its first question, that is when its waits are over.
class NotingAccessibility final : public AccessibilityPort {
public:
    explicit NotingAccessibility(AccessibilityPort& real) : m_real(real) {}
    std::shared_ptr<AccessibleElement> focusedElement() override
    {
        if (firstQuestion < 0)
            firstQuestion = seconds();
        return m_real.focusedElement();
    }
    std::optional<RunningApplication> frontmostApplication() override
    {
        return m_real.frontmostApplication();
    }
    bool enableManualAccessibility(const RunningApplication& application) override
    {
        return m_real.enableManualAccessibility(application);
    }
    std::optional<double> secondsSinceFocusChange() const override
    {
        return m_real.secondsSinceFocusChange();
    }
    std::shared_ptr<AccessibleElement> editableTextWithSelection() override
    {
        return m_real.editableTextWithSelection();
    }
    bool focusIsWithUnannouncedElement(double seconds) const override
    {
        return m_real.focusIsWithUnannouncedElement(seconds);
    }
    double firstQuestion = -1;

private:
    AccessibilityPort& m_real;
};

bool keys(const QStringList& arguments)
{
    return test::xdotoolOutput(arguments).has_value();
}

// The mean time from pressing Control-Alt-Q or the second Shift, as a user does, to the end of
// the capture it starts; zero when a capture misses the selection.
double fromKeyPress(LinuxDesktop& desktop, const DesktopPorts& ports, const QString& expected,
                    SelectionService::Trigger trigger)
{
    constexpr int presses = 10;
    constexpr double shiftGapSeconds = 0.08;
    const bool grabbed = trigger == SelectionService::Trigger::GrabbedHotKey;
    CarbonHotKey hotKey{desktop.hotKeys()};
    HotKeyMonitor monitor{desktop.keyEvents()};
    if (grabbed ? !hotKey.registerHotKey(12, HotKeyGrabber::controlModifier | HotKeyGrabber::optionModifier)
                : !monitor.start())
        return 0;
    std::optional<Selection> result;
    double ended = 0;
    const auto onKeys = [&] {
        if (!result) {
            result = SelectionService::capture(ports, trigger);
            ended = seconds();
        }
    };
    hotKey.setOnTrigger(onKeys);
    monitor.setOnDoubleShift(onKeys);
    double total = 0;
    for (int i = 0; i < presses; ++i) {
        result.reset();
        QProcess presser;
        const double started = seconds();
        presser.start(
            QStringLiteral("xdotool"),
            grabbed ? QStringList{QStringLiteral("keydown"), QStringLiteral("ctrl+alt+q"),
                                  QStringLiteral("sleep"), QStringLiteral("0.08"), QStringLiteral("keyup"),
                                  QStringLiteral("q"), QStringLiteral("alt"), QStringLiteral("ctrl")}
                    : QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80"),
                                  QStringLiteral("shift"), QStringLiteral("shift")});
        // The double Shift is pressed when its second Shift goes down.
        const double pressed = grabbed ? started : started + shiftGapSeconds;
        (void)QTest::qWaitFor([&] { return result.has_value(); }, 8000);
        presser.waitForFinished(5000);
        if (!result || result->text != expected)
            return 0;
        total += ended - pressed;
        QTest::qWait(300);
    }
    return total / presses * 1000.0;
}

// Starts the program, selects `expected` in it, then measures captures of it.
enum class Primary { Read, LeftOut };

void measure(benchmark::State& state, const char* program, const std::function<bool(DesktopProgram&)>& start,
             const QStringList& selectKeys, const QString& expected, Primary primary = Primary::Read)
{
    if (!ProgramLaunchers::installed(program)) {
        state.SkipWithError("the program is not installed (scripts/install-deps)");
        return;
    }
    DesktopAccessibilityPermission().requestTrust();
    LinuxDesktop desktop;
    const DesktopPorts real = desktop.ports();
    NotingAccessibility accessibility(real.accessibility);
    const DesktopPorts ports{accessibility, real.clipboard,
                             real.keyboard, real.focus,
                             real.pump,     primary == Primary::Read ? real.primary : nullptr};
    DesktopProgram target;
    if (!start(target) || !target.focus()) {
        state.SkipWithError("the program did not come up (run under tests/support/desktop-env)");
        return;
    }
    // Programs build their trees lazily: select and capture until the direct read finds it.
    const bool ready = QTest::qWaitFor(
        [&] {
            keys(selectKeys);
            QTest::qWait(200);
            return SelectionService::capture(ports).text == expected;
        },
        30000);
    if (!ready) {
        state.SkipWithError("the direct read did not find the selection");
        return;
    }
    double beyond = 0;
    std::int64_t captures = 0;
    for (auto _ : state) {
        accessibility.firstQuestion = -1;
        const double started = seconds();
        const Selection selection = SelectionService::capture(ports);
        const double ended = seconds();
        if (selection.text != expected) {
            state.SkipWithError("a capture missed the selection");
            return;
        }
        beyond += ended - accessibility.firstQuestion;
        ++captures;
        state.SetIterationTime(ended - started);
    }
    state.counters["beyond_first_wait_ms"] = captures ? beyond / captures * 1000.0 : 0;
    state.counters["from_key_press_ms"] =
        fromKeyPress(desktop, ports, expected, SelectionService::Trigger::GrabbedHotKey);
    state.counters["from_double_shift_ms"] =
        fromKeyPress(desktop, ports, expected, SelectionService::Trigger::DoubleShift);
}

const QString page = QStringLiteral(QUENZA_TEST_PAGE);

// A document in the program's throwaway profile; empty when it cannot be written.
QString writeDocument(const DesktopProgram& p, const QString& name, const QByteArray& text)
{
    const QString file = p.profile() + u'/' + name;
    QFile document(file);
    return document.open(QIODevice::WriteOnly) && document.write(text) == text.size() ? file : QString();
}

void BM_CaptureGtk3Entry(benchmark::State& state)
{
    measure(
        state, "zenity",
        [](DesktopProgram& p) {
            return ProgramLaunchers::startGtk3Entry(p, QStringLiteral("Hello quenza world"));
        },
        {QStringLiteral("key"), QStringLiteral("End"), QStringLiteral("ctrl+shift+Left")},
        QStringLiteral("world"));
}

void BM_CaptureGtk4Editor(benchmark::State& state)
{
    measure(
        state, "gnome-text-editor",
        [](DesktopProgram& p) {
            const QString file = writeDocument(p, QStringLiteral("notes.txt"), "Hello quenza world");
            return !file.isEmpty() && ProgramLaunchers::startGtk4Editor(p, file);
        },
        {QStringLiteral("key"), QStringLiteral("ctrl+End"), QStringLiteral("ctrl+shift+Left")},
        QStringLiteral("world"));
}

// Its search field offers no text: the copy road, with PRIMARY left out as where another program
// holds it.
void BM_CaptureGtk4SearchEntry(benchmark::State& state)
{
    measure(
        state, "gnome-text-editor",
        [](DesktopProgram& p) {
            const QString file = writeDocument(p, QStringLiteral("notes.txt"), "Hello quenza world");
            return !file.isEmpty() && ProgramLaunchers::startGtk4Editor(p, file) && p.focus() &&
                   (QTest::qWait(800), true) && keys({QStringLiteral("key"), QStringLiteral("ctrl+f")}) &&
                   (QTest::qWait(500), true) && keys({QStringLiteral("type"), QStringLiteral("quenza")});
        },
        {QStringLiteral("key"), QStringLiteral("ctrl+a")}, QStringLiteral("quenza"), Primary::LeftOut);
}

void BM_CaptureChromiumField(benchmark::State& state)
{
    measure(
        state, "chromium", [](DesktopProgram& p) { return ProgramLaunchers::startChromium(p, page); },
        {QStringLiteral("key"), QStringLiteral("F8")}, QStringLiteral("quenza"));
}

void BM_CaptureFirefoxParagraph(benchmark::State& state)
{
    measure(
        state, "firefox-esr", [](DesktopProgram& p) { return ProgramLaunchers::startFirefox(p, page); },
        {QStringLiteral("key"), QStringLiteral("F9")}, QStringLiteral("paragraph"));
}

void BM_CaptureWriterParagraph(benchmark::State& state)
{
    measure(
        state, "soffice",
        [](DesktopProgram& p) {
            return ProgramLaunchers::startWriter(p) && p.focus() && (QTest::qWait(1500), true) &&
                   keys({QStringLiteral("type"), QStringLiteral("Hello quenza world")});
        },
        {QStringLiteral("key"), QStringLiteral("End"), QStringLiteral("ctrl+shift+Left")},
        QStringLiteral("world"));
}

void BM_CaptureCalcCell(benchmark::State& state)
{
    measure(
        state, "soffice",
        [](DesktopProgram& p) {
            return ProgramLaunchers::startCalc(p) && p.focus() && (QTest::qWait(1500), true) &&
                   keys({QStringLiteral("type"), QStringLiteral("Hello quenza world")}) &&
                   keys({QStringLiteral("key"), QStringLiteral("Return")});
        },
        {QStringLiteral("key"), QStringLiteral("ctrl+Home")}, QStringLiteral("Hello quenza world"));
}

void BM_CaptureAbiWordPrimary(benchmark::State& state)
{
    measure(
        state, "abiword",
        [](DesktopProgram& p) {
            const QString file = writeDocument(p, QStringLiteral("letter.txt"), "Hello quenza world\n");
            return !file.isEmpty() && ProgramLaunchers::startAbiWord(p, file) && (QTest::qWait(1000), true);
        },
        {QStringLiteral("key"), QStringLiteral("ctrl+Home"), QStringLiteral("End"),
         QStringLiteral("ctrl+shift+Left")},
        QStringLiteral("world"));
}

void BM_CaptureEmacsPrimary(benchmark::State& state)
{
    measure(
        state, "emacs",
        [](DesktopProgram& p) {
            const QString file = writeDocument(p, QStringLiteral("notes.txt"), "Hello quenza world");
            return !file.isEmpty() && ProgramLaunchers::startEmacs(p, file) && (QTest::qWait(800), true);
        },
        {QStringLiteral("key"), QStringLiteral("ctrl+End"), QStringLiteral("ctrl+shift+Left")},
        QStringLiteral("world"));
}

BENCHMARK(BM_CaptureGtk3Entry)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CaptureGtk4Editor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CaptureGtk4SearchEntry)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CaptureChromiumField)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CaptureFirefoxParagraph)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CaptureWriterParagraph)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CaptureCalcCell)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CaptureAbiWordPrimary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CaptureEmacsPrimary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
} // namespace quenza
