#include "settings/AppEnvironment.h"

#include "settings/Preferences.h"
#include "system/DesktopColorScheme.h"
#include "system/RelaunchCommand.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace quenza {

namespace {

void setPalette(bool dark)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) &&
        QApplication::style()->name().compare(u"fusion", Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QGuiApplication::setPalette(dark ? AppEnvironment::darkPalette() : AppEnvironment::lightPalette());
}

} // namespace

AppEnvironment::AppEnvironment(DesktopColorScheme& desktop, RelaunchCommand& relaunchCommand,
                               std::function<void()> quit)
    : m_desktop(desktop), m_relaunchCommand(relaunchCommand),
      m_quit(quit ? std::move(quit) : std::function<void()>([] { QCoreApplication::quit(); }))
{
}

AppEnvironment::~AppEnvironment()
{
    QObject::disconnect(m_following);
}

QPalette AppEnvironment::lightPalette()
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion ? fusion->standardPalette() : QPalette();
}

QPalette AppEnvironment::darkPalette()
{
    QPalette palette;
    const QColor window(0x2b, 0x2b, 0x2b);
    const QColor base(0x1e, 0x1e, 0x1e);
    const QColor text(0xe8, 0xe8, 0xe8);
    const QColor disabledText(0x80, 0x80, 0x80);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Light, QColor(0x4a, 0x4a, 0x4a));
    palette.setColor(QPalette::Midlight, QColor(0x40, 0x40, 0x40));
    palette.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x2f, 0x6f, 0xd0));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x6a, 0xa6, 0xff));
    palette.setColor(QPalette::LinkVisited, QColor(0xa6, 0x8a, 0xff));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

void AppEnvironment::applyTheme(const QString& theme)
{
    QObject::disconnect(m_following);
    const ThemeMode mode = Preferences::themeMode.value(theme);
    if (mode != ThemeMode::system) {
        setPalette(mode == ThemeMode::dark);
        return;
    }
    setPalette(m_desktop.prefersDark());
    DesktopColorScheme& desktop = m_desktop;
    m_following = QObject::connect(&desktop, &DesktopColorScheme::changed, &desktop,
                                   [&desktop] { setPalette(desktop.prefersDark()); });
}

void AppEnvironment::relaunch()
{
    relaunch(QCoreApplication::applicationFilePath());
}

bool AppEnvironment::relaunch(const QString& programPath)
{
    const bool started = m_relaunchCommand.startLater(programPath);
    m_quit();
    return started;
}

} // namespace quenza
