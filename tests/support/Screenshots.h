#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QString>

namespace quenza::test {

// Where a test saves the picture of one window state: "screenshots/<name>.png" beside the test
// binary, the folder made on first use.
inline QString screenshotPath(const QString& name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    return QStringLiteral("%1/%2.png").arg(folder, name);
}

// The screen as it shows `area` and `margin` pixels of what lies around it, so rounded corners
// show against the backdrop.
inline QPixmap grabScreenAround(const QRect& area, int margin = 24)
{
    const QRect shown = area.adjusted(-margin, -margin, margin, margin);
    return QGuiApplication::primaryScreen()->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height());
}

} // namespace quenza::test
