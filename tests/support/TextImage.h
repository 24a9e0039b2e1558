#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>

namespace quenza {

// An image with one text line per entry, drawn with the Noto CJK fonts, for recognition tests.
QImage textImage(const QStringList& lines, QSize size = {800, 200}, QColor ink = Qt::black,
                 QColor ground = Qt::white);

} // namespace quenza
