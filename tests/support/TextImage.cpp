#include "support/TextImage.h"

#include <QFont>
#include <QPainter>

namespace quenza {

QImage textImage(const QStringList& lines, QSize size, QColor ink, QColor ground)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(size.height() / (2 * std::max<qsizetype>(lines.size(), 1)) + 8);
    painter.setFont(font);
    painter.setPen(ink);
    const int lineHeight = size.height() / static_cast<int>(std::max<qsizetype>(lines.size(), 1));
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText(QRect(30, static_cast<int>(i) * lineHeight, size.width() - 60, lineHeight),
                         Qt::AlignVCenter | Qt::AlignLeft, lines[i]);
    return image;
}

} // namespace quenza
