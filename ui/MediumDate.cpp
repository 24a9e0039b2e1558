#include "ui/MediumDate.h"

#include <QRegularExpression>

namespace quenza::MediumDate {

QString text(const QDate& date, const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::LongFormat);
    // The weekday with the separator that joins it to the rest, on either side.
    static const QRegularExpression weekday(QStringLiteral("^dddd[,，、\\s]*|[,，、\\s]*dddd"));
    format.remove(weekday);
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return locale.toString(date, format.trimmed());
}

} // namespace quenza::MediumDate
