#include "support/ProgramLaunchers.h"

#include <QFile>
#include <QStandardPaths>
#include <QUrl>

#include <unistd.h>

namespace quenza::test::ProgramLaunchers {

bool installed(const char* program)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty();
}

bool startGtk3Entry(DesktopProgram& entry, const QString& text)
{
    return entry.start(QStringLiteral("zenity"),
                       {QStringLiteral("--entry"), QStringLiteral("--title=entry"),
                        QStringLiteral("--text=Words"), QStringLiteral("--entry-text=") + text},
                       QStringLiteral("zenity"));
}

bool startGtk4Editor(DesktopProgram& editor, const QString& file)
{
    editor.environment().insert(QStringLiteral("GSK_RENDERER"), QStringLiteral("cairo"));
    editor.environment().insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("x11"));
    return editor.start(QStringLiteral("gnome-text-editor"), {QStringLiteral("--standalone"), file},
                        QStringLiteral("gnome-text-editor"), DesktopProgram::WindowOwner::StartedProcess,
                        60000) &&
           editor.resize(520, 300) && editor.moveTo(500, 300);
}

bool startChromium(DesktopProgram& browser, const QString& page)
{
    QStringList arguments{QStringLiteral("--user-data-dir=") + browser.profile(),
                          QStringLiteral("--no-first-run"),
                          QStringLiteral("--no-default-browser-check"),
                          QStringLiteral("--force-renderer-accessibility"),
                          QStringLiteral("--disable-gpu"),
                          QStringLiteral("--disable-extensions"),
                          QStringLiteral("--disable-background-networking"),
                          QStringLiteral("--disable-component-update"),
                          QStringLiteral("--disable-sync"),
                          QStringLiteral("--password-store=basic"),
                          QStringLiteral("--window-position=120,80"),
                          QStringLiteral("--window-size=900,600"),
                          QStringLiteral("--app=") + QUrl::fromLocalFile(page).toString()};
    if (geteuid() == 0)
        arguments << QStringLiteral("--no-sandbox"); // its sandbox refuses to run as root
    return browser.start(QStringLiteral("chromium"), arguments, QStringLiteral("chromium"),
                         DesktopProgram::WindowOwner::StartedProcess, 60000);
}

bool startFirefox(DesktopProgram& browser, const QString& page)
{
    const QByteArray preferences = "user_pref(\"browser.shell.checkDefaultBrowser\", false);\n"
                                   "user_pref(\"browser.startup.homepage_override.mstone\", \"ignore\");\n"
                                   "user_pref(\"browser.aboutwelcome.enabled\", false);\n"
                                   "user_pref(\"datareporting.policy.dataSubmissionEnabled\", false);\n"
                                   "user_pref(\"toolkit.telemetry.reportingpolicy.firstRun\", false);\n"
                                   "user_pref(\"app.update.disabledForTesting\", true);\n"
                                   "user_pref(\"browser.sessionstore.resume_from_crash\", false);\n"
                                   "user_pref(\"accessibility.force_disabled\", -1);\n";
    QFile file(browser.profile() + QStringLiteral("/user.js"));
    if (!file.open(QIODevice::WriteOnly) || file.write(preferences) != preferences.size())
        return false;
    file.close();
    browser.environment().insert(QStringLiteral("GNOME_ACCESSIBILITY"), QStringLiteral("1"));
    if (geteuid() == 0)
        browser.environment().insert(QStringLiteral("MOZ_DISABLE_CONTENT_SANDBOX"), QStringLiteral("1"));
    return browser.start(QStringLiteral("firefox-esr"),
                         {QStringLiteral("--no-remote"), QStringLiteral("--new-instance"),
                          QStringLiteral("--profile"), browser.profile(), QStringLiteral("--width"),
                          QStringLiteral("900"), QStringLiteral("--height"), QStringLiteral("600"),
                          QUrl::fromLocalFile(page).toString()},
                         QStringLiteral("firefox"), DesktopProgram::WindowOwner::StartedProcess, 90000);
}

namespace {

bool startOffice(DesktopProgram& office, const QString& module, const QString& windowClass)
{
    office.environment().insert(QStringLiteral("SAL_USE_VCLPLUGIN"), QStringLiteral("gtk3"));
    // soffice is a launcher script: the window belongs to the program it starts.
    return office.start(
        QStringLiteral("soffice"),
        {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(office.profile()).toString(),
         QStringLiteral("--norestore"), QStringLiteral("--nologo"), QStringLiteral("--nolockcheck"), module},
        windowClass, DesktopProgram::WindowOwner::AnyProcess, 90000);
}

} // namespace

bool startWriter(DesktopProgram& writer)
{
    return startOffice(writer, QStringLiteral("--writer"), QStringLiteral("libreoffice-writer"));
}

bool startCalc(DesktopProgram& calc)
{
    return startOffice(calc, QStringLiteral("--calc"), QStringLiteral("libreoffice-calc"));
}

bool startAbiWord(DesktopProgram& abiword, const QString& file)
{
    return abiword.start(QStringLiteral("abiword"), {QStringLiteral("--geometry=800x500+150+100"), file},
                         QStringLiteral("abiword"), DesktopProgram::WindowOwner::StartedProcess, 60000);
}

bool startEmacs(DesktopProgram& emacs, const QString& file)
{
    return emacs.start(QStringLiteral("emacs"),
                       {QStringLiteral("-Q"), QStringLiteral("--geometry=80x20+150+100"),
                        QStringLiteral("--eval=(delete-selection-mode 1)"), file},
                       QStringLiteral("emacs"), DesktopProgram::WindowOwner::StartedProcess, 60000);
}

} // namespace quenza::test::ProgramLaunchers
