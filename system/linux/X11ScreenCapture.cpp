#include "system/linux/X11ScreenCapture.h"

#include "system/linux/RegionSelectionOverlay.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

namespace quenza {

X11ScreenCapture::~X11ScreenCapture()
{
    if (m_overlay)
        m_overlay->deleteLater();
}

void X11ScreenCapture::run(const QStringList&, const QString& path, Completion completion)
{
    // One selection at a time.
    if (m_overlay) {
        completion(false);
        return;
    }
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QPixmap frozen = screen ? screen->grabWindow(0) : QPixmap();
    if (frozen.isNull()) {
        completion(false);
        return;
    }
    auto* overlay = new RegionSelectionOverlay(screen, frozen);
    m_overlay = overlay;
    QObject::connect(
        overlay, &RegionSelectionOverlay::chosen, overlay, [path, completion](const QPixmap& region) {
            // The user's screen: readable by its owner only, and never written
            // through a file someone placed at the name beforehand.
            QFile file(path);
            const bool written =
                file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner) &&
                region.save(&file, "PNG");
            file.close();
            completion(written);
        });
    QObject::connect(overlay, &RegionSelectionOverlay::cancelled, overlay,
                     [completion] { completion(true); });
    overlay->open();
}

} // namespace quenza
