#include "system/ClipboardKeeper.h"

#include "system/Clipboard.h"
#include "system/DesktopPorts.h"
#include "system/EventPump.h"
#include "system/Log.h"
#include "system/WindowFocus.h"

namespace quenza {

namespace {

// A program under load has been seen to take the clipboard seconds after the read.
constexpr double keepSeconds = 5.0;
constexpr int checkIntervalMs = 40;

} // namespace

ClipboardKeeper::ClipboardKeeper(Clipboard& clipboard, WindowFocus& focus, EventPump& clock)
    : m_clipboard(clipboard), m_focus(focus), m_clock(clock)
{
    m_timer.setInterval(checkIntervalMs);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { check(); });
}

ClipboardContents ClipboardKeeper::userClipboard() const
{
    return m_kept ? *m_kept : m_clipboard.backup();
}

void ClipboardKeeper::keepAfterPrimaryRead(ClipboardContents user)
{
    if (!m_kept) {
        m_kept = std::move(user);
        m_seenChanges = m_clipboard.changeCount();
    }
    m_deadline = m_clock.now() + keepSeconds;
    m_timer.start();
}

void ClipboardKeeper::check()
{
    // Asked of the desktop at each turn: a take stamped earlier than this application's last
    // write changes nothing that the clipboard's own view would show.
    if (m_focus.rememberedApplicationOwnsClipboard()) {
        // The program's own take serves nothing; a text there is a copy the user made.
        if (!m_clipboard.holdsLastWrite() && !m_clipboard.text().value_or(QString()).isEmpty()) {
            qCDebug(Log::selection(), "剪贴板: 用户复制了新内容, 不再保管");
            letGo();
            return;
        }
        qCDebug(Log::selection(), "剪贴板: 主选区被读后被该程序占用, 已还原");
        m_clipboard.restore(*m_kept);
    } else if (m_clipboard.changeCount() != m_seenChanges && !m_clipboard.holdsLastWrite()) {
        qCDebug(Log::selection(), "剪贴板: 用户复制了新内容, 不再保管");
        letGo();
        return;
    }
    m_seenChanges = m_clipboard.changeCount();
    if (m_clock.now() >= m_deadline) {
        qCDebug(Log::selection(), "剪贴板: 保管到时");
        letGo();
    }
}

ClipboardContents usersClipboard(const DesktopPorts& ports)
{
    return ports.clipboardKeeper ? ports.clipboardKeeper->userClipboard() : ports.clipboard.backup();
}

void ClipboardKeeper::letGo()
{
    m_timer.stop();
    m_kept.reset();
}

} // namespace quenza
