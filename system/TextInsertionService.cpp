#include "system/TextInsertionService.h"

#include "system/Clipboard.h"
#include "system/ClipboardKeeper.h"
#include "system/EventPump.h"
#include "system/SyntheticKeyboard.h"
#include "system/WindowFocus.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <optional>

namespace quenza::TextInsertionService {

namespace {

constexpr int pasteDelayMs = 80;
constexpr int restoreDelayMs = 300;
constexpr int pollStepMs = 20;
// A held modifier would turn the paste into another shortcut; wait for its release this long.
constexpr double modifierWaitSeconds = 0.5;
// Until the target has fetched the text, restoring would make it paste the old content;
// a target that never fetches it gets the clipboard back after this long.
constexpr double readWaitSeconds = 2.0;

// One insertion, from the call until its restore; deletes itself at the end.
class PasteJob : public QObject {
public:
    PasteJob(const DesktopPorts& ports, ClipboardContents backup,
             std::optional<ClipboardContents> primaryBackup)
        : QObject(QCoreApplication::instance()), m_ports(ports), m_backup(std::move(backup)),
          m_primaryBackup(std::move(primaryBackup))
    {
        setObjectName(TextInsertionService::pasteJobName);
        QTimer::singleShot(pasteDelayMs, this, [this] {
            m_started = m_ports.pump.now();
            paste();
        });
    }

private:
    void paste()
    {
        if (m_ports.keyboard.modifiersHeld() && m_ports.pump.now() - m_started < modifierWaitSeconds) {
            QTimer::singleShot(pollStepMs, this, [this] { paste(); });
            return;
        }
        m_ports.focus.restoreRememberedWindow();
        m_readsBeforePaste = readCount();
        // Terminals do not paste on Control+V; Shift+Insert pastes the primary selection there.
        if (m_primaryBackup)
            m_ports.keyboard.sendTerminalPaste();
        else
            m_ports.keyboard.sendPaste();
        m_pasted = m_ports.pump.now();
        QTimer::singleShot(restoreDelayMs, this, [this] { restore(); });
    }

    void restore()
    {
        const bool read = readCount() > m_readsBeforePaste;
        if (!read && m_ports.pump.now() - m_pasted < readWaitSeconds) {
            QTimer::singleShot(pollStepMs, this, [this] { restore(); });
            return;
        }
        // Something new copied meanwhile is the user's and stays.
        if (m_ports.clipboard.holdsLastWrite())
            m_ports.clipboard.restore(m_backup);
        if (m_primaryBackup && m_ports.primary->holdsLastWrite())
            m_ports.primary->restore(*m_primaryBackup);
        deleteLater();
    }

    std::uint64_t readCount() const
    {
        return m_ports.clipboard.readCount() + (m_primaryBackup ? m_ports.primary->readCount() : 0);
    }

    DesktopPorts m_ports;
    ClipboardContents m_backup;
    std::optional<ClipboardContents> m_primaryBackup; // set when pasting into a terminal
    double m_started = 0;
    double m_pasted = 0;
    std::uint64_t m_readsBeforePaste = 0;
};

} // namespace

void insertViaPaste(const QString& text, const DesktopPorts& ports)
{
    if (text.isEmpty())
        return;
    // Right after a capture the clipboard may still be the one a program took from the user.
    ClipboardContents backup = usersClipboard(ports);
    ports.clipboard.setText(text);
    std::optional<ClipboardContents> primaryBackup;
    if (ports.primary && ports.focus.rememberedWindowTerminal() != WindowFocus::Terminal::None) {
        primaryBackup = ports.primary->backup();
        ports.primary->setText(text);
    }
    new PasteJob(ports, std::move(backup), std::move(primaryBackup));
}

} // namespace quenza::TextInsertionService
