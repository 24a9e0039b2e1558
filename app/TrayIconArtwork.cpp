#include "app/TrayIconArtwork.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace quenza::TrayIconArtwork {

QIcon icon()
{
    return QIcon::fromTheme(QStringLiteral("quenza-symbolic"), drawn());
}

QIcon drawn()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x25, 0x63, 0xEB));
        painter.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
        QFont font;
        font.setBold(true);
        font.setPixelSize(qRound(size * 0.68));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("Q"));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace quenza::TrayIconArtwork
