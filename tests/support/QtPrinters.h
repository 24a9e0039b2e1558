#pragma once

#include <QRectF>
#include <QString>

#include <ostream>

// Readable failure messages for Qt values in GoogleTest assertions.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& value, std::ostream* out)
{
    *out << '"' << value.toStdString() << '"';
}
inline void PrintTo(const QRectF& value, std::ostream* out)
{
    *out << "QRectF(" << value.x() << ", " << value.y() << ", " << value.width() << ", " << value.height()
         << ')';
}
QT_END_NAMESPACE
