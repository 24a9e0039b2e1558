#pragma once

#include "system/DesktopPorts.h"
#include "system/WindowSystem.h"

#include <memory>

namespace quenza {

class AtspiAccessibility;
class ClipboardKeeper;
class DesktopColorScheme;
class KeyEventSource;
class HotKeyGrabber;
class LaunchAtLogin;
class LibsecretSecretStore;
class PortalColorScheme;
class QtClipboard;
class QtEventPump;
class RelaunchCommand;
class SecretStore;
class ShellRelaunchCommand;
class X11WindowCompositing;
class X11WindowFocus;
class X11WindowHints;
class XTestKeyboard;
class XcbConnection;
class XcbHotKeyGrabber;
class XdgAutostartEntry;
class XInputKeyEventSource;

// The Linux desktop's adapters of the hot-key, capture and insertion ports, made together so
// that the synthetic keys and the focus changes share one X connection; and those of the
// colour-scheme preference, launch at login, the relaunch, the window system and the secret
// store. Each is made once, here. Without an X server
// every adapter still exists and simply finds or sends nothing.
class LinuxDesktop {
public:
    LinuxDesktop();
    ~LinuxDesktop();
    LinuxDesktop(const LinuxDesktop&) = delete;
    LinuxDesktop& operator=(const LinuxDesktop&) = delete;

    DesktopPorts ports();
    KeyEventSource& keyEvents();
    HotKeyGrabber& hotKeys();
    DesktopColorScheme& colorScheme();
    LaunchAtLogin& launchAtLogin();
    RelaunchCommand& relaunchCommand();
    WindowSystem windowSystem();
    SecretStore& secretStore();

private:
    std::shared_ptr<XcbConnection> m_connection;
    std::unique_ptr<AtspiAccessibility> m_accessibility;
    std::unique_ptr<QtClipboard> m_clipboard;
    std::unique_ptr<QtClipboard> m_primary;
    std::unique_ptr<XTestKeyboard> m_keyboard;
    std::unique_ptr<X11WindowFocus> m_focus;
    std::unique_ptr<QtEventPump> m_pump;
    std::unique_ptr<ClipboardKeeper> m_clipboardKeeper;
    std::unique_ptr<XInputKeyEventSource> m_keyEvents;
    std::unique_ptr<XcbHotKeyGrabber> m_hotKeys;
    std::unique_ptr<PortalColorScheme> m_colorScheme;
    std::unique_ptr<XdgAutostartEntry> m_launchAtLogin;
    std::unique_ptr<ShellRelaunchCommand> m_relaunchCommand;
    std::unique_ptr<X11WindowCompositing> m_compositing;
    std::unique_ptr<X11WindowHints> m_windowHints;
    std::unique_ptr<LibsecretSecretStore> m_secrets;
};

} // namespace quenza
