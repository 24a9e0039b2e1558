#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace quenza::MediumDate {

// A date as the locale writes it in its medium style: the long form without the weekday and
// with the month abbreviated where the locale spells it out ("Jan 1, 2025", "2025年1月1日").
QString text(const QDate& date, const QLocale& locale = QLocale());

} // namespace quenza::MediumDate
