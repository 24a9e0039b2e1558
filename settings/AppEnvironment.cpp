#include "settings/AppEnvironment.h"

#include "settings/DesktopColorScheme.h"

#include <QApplication>
#include <QProcess>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace quenza::AppEnvironment {

namespace {

void setPalette(bool dark)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) &&
        QApplication::style()->name().compare(u"fusion", Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QGuiApplication::setPalette(dark ? darkPalette() : lightPalette());
}

DesktopColorScheme& sessionColorScheme()
{
    // Owned by the application object, so it goes away with the bus connection.
    static DesktopColorScheme* scheme = new DesktopColorScheme(
        QDBusConnection::sessionBus(), DesktopColorScheme::portalService, QCoreApplication::instance());
    return *scheme;
}

QMetaObject::Connection& following()
{
    static QMetaObject::Connection connection;
    return connection;
}

} // namespace

QPalette lightPalette()
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion ? fusion->standardPalette() : QPalette();
}

QPalette darkPalette()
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

void applyTheme(const QString& theme)
{
    applyTheme(theme, sessionColorScheme());
}

void applyTheme(const QString& theme, DesktopColorScheme& desktop)
{
    QObject::disconnect(following());
    if (theme == QStringLiteral("light") || theme == QStringLiteral("dark")) {
        setPalette(theme == QStringLiteral("dark"));
        return;
    }
    setPalette(desktop.prefersDark());
    following() = QObject::connect(&desktop, &DesktopColorScheme::changed, &desktop,
                                   [&desktop] { setPalette(desktop.prefersDark()); });
}

void relaunch()
{
    relaunch(QCoreApplication::applicationFilePath());
}

bool relaunch(const QString& programPath)
{
    // The path travels as the shell's $0, never as part of the command text.
    const bool started = QProcess::startDetached(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("sleep 0.4; exec \"$0\""), programPath});
    QCoreApplication::quit();
    return started;
}

} // namespace quenza::AppEnvironment
