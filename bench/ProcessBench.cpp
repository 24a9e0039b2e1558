// The whole program as a user starts it, next to goldendict in the same session where a
// figure applies to both. Needs an X display with a tray (scripts/bench runs it in the desktop
// test environment with trayer).
#include <benchmark/benchmark.h>

#include "ProcessMemory.h"
#include "RunSpread.h"
#include "support/TextAppProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

namespace {

using namespace quenza::test;
using quenza::bench::reportSpread;
using quenza::bench::statusKiB;

struct Program {
    QString name;
    QString path;
    QStringList arguments;
};

// QUENZA_BENCH_PROGRAM measures another build of the program (an older one, for a before and after).
Program quenza()
{
    const QString other = qEnvironmentVariable("QUENZA_BENCH_PROGRAM");
    return {QStringLiteral("quenza"), other.isEmpty() ? QStringLiteral(QUENZA_PROGRAM_PATH) : other, {}};
}
Program goldendict() { return {QStringLiteral("goldendict"), QStandardPaths::findExecutable(QStringLiteral("goldendict")), {}}; }

// A throwaway home kept across the runs of one benchmark, so that later runs start warm.
struct Home {
    QTemporaryDir dir;
    // The locale the program runs in; the session's own when empty.
    QString locale;
    explicit Home(QString runLocale = {}) : locale(std::move(runLocale))
    {
        for (const char* folder : {"config/quenza", "data", "cache", "run"})
            QDir(dir.path()).mkpath(QString::fromLatin1(folder));
        QFile::setPermissions(dir.path() + QStringLiteral("/run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile preferences(dir.path() + QStringLiteral("/config/quenza/preferences.json"));
        preferences.open(QIODevice::WriteOnly);
        preferences.write(R"({"hasCompletedOnboarding":{"bool":true},"useCustomBackend":{"bool":true},)"
                          R"("apiBaseURL":{"text":"http://127.0.0.1:9"},"modelName":{"text":"m"}})");
    }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString root = dir.path();
        env.insert(QStringLiteral("HOME"), root);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/run"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        if (!locale.isEmpty()) {
            env.insert(QStringLiteral("LANG"), locale);
            env.insert(QStringLiteral("LC_ALL"), locale);
            env.remove(QStringLiteral("LANGUAGE"));
        }
        return env;
    }
};

// Whether a top-level window whose name or class mentions `name` exists (xwininfo's tree).
bool windowExists(const QString& name)
{
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    info.waitForFinished(2000);
    return QString::fromUtf8(info.readAllStandardOutput()).contains(u'"' + name, Qt::CaseInsensitive);
}

// Context switches of each thread by its id: each wake-up of a thread counts one.
QHash<QString, qint64> wakeUps(qint64 pid)
{
    QHash<QString, qint64> perThread;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task) + QStringLiteral("/status"));
        status.open(QIODevice::ReadOnly);
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                perThread[task] += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return perThread;
}

// Wake-ups between two readings, of the threads that lived through both, and of those that
// began in between.
qint64 wakeUpsBetween(const QHash<QString, qint64>& before, const QHash<QString, qint64>& after)
{
    qint64 total = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        total += it.value() - before.value(it.key(), 0);
    return total;
}

void stop(QProcess& process)
{
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(2000);
    }
}

// Milliseconds from the start until the program's window (the tray icon for Quenza) exists.
double startToWindow(QProcess& process, const Program& program, const Home& home)
{
    process.setProcessEnvironment(home.environment());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program.path, program.arguments);
    while (!windowExists(program.name) && clock.elapsed() < 20000)
        QThread::usleep(500);
    return double(clock.nsecsElapsed()) / 1e6;
}

void BM_StartToTrayReady(benchmark::State& state, Program program)
{
    if (program.path.isEmpty()) {
        state.SkipWithError("not installed");
        return;
    }
    Home home;
    { // one cold start first, not counted
        QProcess process;
        startToWindow(process, program, home);
        stop(process);
    }
    for (auto _ : state) {
        QProcess process;
        state.SetIterationTime(startToWindow(process, program, home) / 1000.0);
        stop(process);
    }
}

void BM_IdleMemoryAndWakeUps(benchmark::State& state, Program program)
{
    if (program.path.isEmpty()) {
        state.SkipWithError("not installed");
        return;
    }
    Home home;
    for (auto _ : state) {
        QProcess process;
        startToWindow(process, program, home);
        QThread::sleep(3);
        const QHash<QString, qint64> before = wakeUps(process.processId());
        QThread::sleep(60);
        state.counters["wakeups_60s"] = double(wakeUpsBetween(before, wakeUps(process.processId())));
        state.counters["rss_MiB"] = double(statusKiB(process.processId(), "VmRSS:")) / 1024.0;
        stop(process);
    }
}

// The X server as the benchmark's own client: synthetic Shift presses, and the map notices of
// new top-level windows.
class XClient {
public:
    XClient() : m_connection(xcb_connect(nullptr, nullptr))
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_connection);
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, XK_Shift_L);
        m_shift = codes ? codes[0] : 0;
        free(codes);
        xcb_key_symbols_free(symbols);
        xcb_flush(m_connection);
    }
    ~XClient() { xcb_disconnect(m_connection); }

    void drain()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            free(event);
    }
    // Presses and releases Shift twice; returns when the second press has gone out.
    void doubleShift()
    {
        for (int i = 0; i < 2; ++i) {
            xcb_test_fake_input(m_connection, XCB_KEY_PRESS, m_shift, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            if (i == 1)
                break;
            xcb_test_fake_input(m_connection, XCB_KEY_RELEASE, m_shift, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            sync();
            QThread::msleep(30);
        }
        sync();
    }
    void releaseShift()
    {
        xcb_test_fake_input(m_connection, XCB_KEY_RELEASE, m_shift, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        sync();
    }
    // Waits for a program's window to be mapped on the root (or its window manager's frame, not
    // the manager's own windows) and returns it; none after `timeoutMs`.
    xcb_window_t waitForWindowMap(int timeoutMs)
    {
        const xcb_atom_t protocols = atom("WM_PROTOCOLS");
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            const xcb_window_t window = arrived();
            if (window != XCB_NONE && withProperty(window, protocols) != XCB_NONE)
                return window;
            if (window == XCB_NONE)
                QThread::usleep(100);
        }
        return XCB_NONE;
    }
    // Waits for `window` to be unmapped or destroyed; false after `timeoutMs`.
    bool waitForGone(xcb_window_t window, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            const xcb_window_t unmapped = arrived({XCB_UNMAP_NOTIFY, XCB_DESTROY_NOTIFY});
            if (unmapped == window)
                return true;
            if (unmapped == XCB_NONE)
                QThread::usleep(100);
        }
        return false;
    }
    // Waits for a window to be mapped on the root, releasing Shift `holdMs` after the start as a
    // finger does; false after `timeoutMs`.
    bool waitForMap(int timeoutMs, int holdMs)
    {
        QElapsedTimer clock;
        clock.start();
        bool released = false;
        const auto releaseWhenDue = [&] {
            if (!released && clock.elapsed() >= holdMs) {
                releaseShift();
                released = true;
            }
        };
        while (clock.elapsed() < timeoutMs) {
            releaseWhenDue();
            if (arrived() != XCB_NONE) {
                holdMs = 0;
                releaseWhenDue();
                return true;
            }
            QThread::usleep(100);
        }
        holdMs = 0;
        releaseWhenDue();
        return false;
    }
    // Asks the window mapped as `mapped` (the window manager's frame or the window itself) to
    // close, as its title bar's button does.
    void close(xcb_window_t mapped)
    {
        const xcb_atom_t protocols = atom("WM_PROTOCOLS");
        const xcb_window_t window = withProperty(mapped, protocols);
        if (window == XCB_NONE)
            return;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocols;
        message.data.data32[0] = atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        sync();
    }

private:
    // A round trip: everything sent before has reached the server.
    void sync() { free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }
    // The window of the first notice of `kind` (map, unmap or destroy: they share the layout)
    // among the events waiting, if one came.
    xcb_window_t arrived(std::initializer_list<uint8_t> kinds = {XCB_MAP_NOTIFY})
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            const xcb_window_t window = std::ranges::find(kinds, event->response_type & 0x7f) != kinds.end()
                                            ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window
                                            : xcb_window_t{XCB_NONE};
            free(event);
            if (window != XCB_NONE)
                return window;
        }
        return XCB_NONE;
    }
    // `window` or the first window under it that carries `property`.
    xcb_window_t withProperty(xcb_window_t window, xcb_atom_t property)
    {
        xcb_get_property_reply_t* own = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, property, XCB_ATOM_ANY, 0, 0), nullptr);
        const bool has = own && own->type != XCB_ATOM_NONE;
        free(own);
        if (has)
            return window;
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr);
        xcb_window_t found = XCB_NONE;
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree) && found == XCB_NONE; ++i)
                found = withProperty(children[i], property);
        }
        free(tree);
        return found;
    }
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        free(reply);
        return result;
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
    xcb_keycode_t m_shift = 0;
};

// From the second Shift press over a selection the text program offers through accessibility
// (the direct-read road) to the panel's window mapped, the second Shift held `holdMs`.
void BM_DoubleShiftToPanel(benchmark::State& state, int holdMs)
{
    Home home;
    TextAppProcess text;
    if (!text.start(QStringLiteral(QUENZA_TEXTAPP_PATH))) {
        state.SkipWithError("no text program");
        return;
    }
    text.command(QStringLiteral("set-field Good morning everyone"));
    QProcess process;
    startToWindow(process, quenza(), home);
    QThread::sleep(3); // the accessibility grant and the double-Shift monitor
    XClient x;
    std::vector<double> times;
    for (auto _ : state) {
        text.focus();
        text.command(QStringLiteral("select-field 0 21"));
        QThread::msleep(200);
        x.drain();
        x.doubleShift();
        QElapsedTimer clock;
        clock.start();
        const bool mapped = x.waitForMap(5000, holdMs);
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        if (mapped)
            times.push_back(seconds * 1000.0);
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QThread::msleep(400);
    }
    // The times are of the runs that reached their window; "mapped" says how many did.
    state.counters["mapped"] = double(times.size());
    reportSpread(state, times);
    stop(process);
}

// From `quenza --settings` sent to a running program (started afresh for each run, so each
// window is its program's first) to the settings window mapped, in `locale`. The memory is
// read before the window opens, once it has had time to list the voices, and after it closed.
void BM_FirstSettingsWindow(benchmark::State& state, const char* locale)
{
    Home home{QString::fromLatin1(locale)};
    const Program program = quenza();
    { // one cold start first, not counted
        QProcess process;
        startToWindow(process, program, home);
        stop(process);
    }
    XClient x;
    std::vector<double> times;
    std::vector<double> before, open, closed;
    for (auto _ : state) {
        QProcess process;
        startToWindow(process, program, home);
        QThread::sleep(2); // settled, as a program the user has had running for a while
        before.push_back(double(statusKiB(process.processId(), "VmRSS:")) / 1024.0);
        x.drain();
        QProcess request;
        request.setProcessEnvironment(home.environment());
        request.setStandardOutputFile(QProcess::nullDevice());
        request.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        request.start(program.path, {QStringLiteral("--settings")});
        const xcb_window_t window = x.waitForWindowMap(10000);
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        if (window != XCB_NONE)
            times.push_back(seconds * 1000.0);
        request.waitForFinished(5000);
        QThread::sleep(3); // the voice list read and shown
        open.push_back(double(statusKiB(process.processId(), "VmRSS:")) / 1024.0);
        x.drain();
        x.close(window);
        if (x.waitForGone(window, 5000)) {
            QThread::sleep(2);
            closed.push_back(double(statusKiB(process.processId(), "VmRSS:")) / 1024.0);
        }
        stop(process);
    }
    state.counters["mapped"] = double(times.size());
    reportSpread(state, times);
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values.empty() ? -1.0 : values[values.size() / 2];
    };
    state.counters["rss_before_MiB"] = median(before);
    state.counters["rss_open_MiB"] = median(open);
    state.counters["rss_closed_MiB"] = median(closed);
    state.counters["closed"] = double(closed.size());
}

BENCHMARK_CAPTURE(BM_StartToTrayReady, quenza, quenza())->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToTrayReady, goldendict, goldendict())->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IdleMemoryAndWakeUps, quenza, quenza())->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_IdleMemoryAndWakeUps, goldendict, goldendict())->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_DoubleShiftToPanel, releasedAtOnce, 0)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DoubleShiftToPanel, held80ms, 80)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstSettingsWindow, zh_CN, "zh_CN.UTF-8")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstSettingsWindow, en_US, "en_US.UTF-8")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstSettingsWindow, ja_JP, "ja_JP.UTF-8")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
