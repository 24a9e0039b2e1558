#include "system/linux/LinuxDesktop.h"

#include "system/ClipboardKeeper.h"
#include "system/QtEventPump.h"
#include "system/linux/AtspiAccessibility.h"
#include "system/linux/LibsecretSecretStore.h"
#include "system/linux/PortalColorScheme.h"
#include "system/linux/QtClipboard.h"
#include "system/linux/ShellRelaunchCommand.h"
#include "system/linux/X11WindowCompositing.h"
#include "system/linux/X11WindowFocus.h"
#include "system/linux/X11WindowHints.h"
#include "system/linux/XInputKeyEventSource.h"
#include "system/linux/XTestKeyboard.h"
#include "system/linux/XcbConnection.h"
#include "system/linux/XcbHotKeyGrabber.h"
#include "system/linux/XdgAutostartEntry.h"

namespace quenza {

LinuxDesktop::LinuxDesktop()
    : m_connection(XcbConnection::open()), m_accessibility(std::make_unique<AtspiAccessibility>()),
      m_clipboard(std::make_unique<QtClipboard>()),
      m_primary(std::make_unique<QtClipboard>(QClipboard::Selection)),
      m_keyboard(std::make_unique<XTestKeyboard>(m_connection)),
      m_focus(std::make_unique<X11WindowFocus>(m_connection)), m_pump(std::make_unique<QtEventPump>()),
      m_clipboardKeeper(std::make_unique<ClipboardKeeper>(*m_clipboard, *m_focus, *m_pump)),
      m_keyEvents(std::make_unique<XInputKeyEventSource>()), m_hotKeys(std::make_unique<XcbHotKeyGrabber>()),
      m_colorScheme(std::make_unique<PortalColorScheme>()),
      m_launchAtLogin(std::make_unique<XdgAutostartEntry>()),
      m_relaunchCommand(std::make_unique<ShellRelaunchCommand>()),
      m_compositing(std::make_unique<X11WindowCompositing>()), m_windowHints(std::make_unique<X11WindowHints>()),
      m_secrets(std::make_unique<LibsecretSecretStore>())
{
}

LinuxDesktop::~LinuxDesktop() = default;

DesktopPorts LinuxDesktop::ports()
{
    return {*m_accessibility, *m_clipboard, *m_keyboard, *m_focus, *m_pump, m_primary.get(),
            m_clipboardKeeper.get()};
}

KeyEventSource& LinuxDesktop::keyEvents()
{
    return *m_keyEvents;
}

HotKeyGrabber& LinuxDesktop::hotKeys()
{
    return *m_hotKeys;
}

DesktopColorScheme& LinuxDesktop::colorScheme()
{
    return *m_colorScheme;
}

LaunchAtLogin& LinuxDesktop::launchAtLogin()
{
    return *m_launchAtLogin;
}

RelaunchCommand& LinuxDesktop::relaunchCommand()
{
    return *m_relaunchCommand;
}

WindowSystem LinuxDesktop::windowSystem()
{
    return {*m_compositing, *m_windowHints};
}

SecretStore& LinuxDesktop::secretStore()
{
    return *m_secrets;
}

} // namespace quenza
