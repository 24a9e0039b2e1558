#include "update/UpdateVersion.h"

#include <algorithm>
#include <limits>

namespace quenza {

namespace {

// Runs of digits compare by value, other runs as text: "beta.2" < "beta.10" < "rc.1".
std::strong_ordering comparePreRelease(QStringView a, QStringView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const bool digitA = a[i].isDigit();
        const bool digitB = b[j].isDigit();
        qsizetype endA = i;
        while (endA < a.size() && a[endA].isDigit() == digitA)
            ++endA;
        qsizetype endB = j;
        while (endB < b.size() && b[endB].isDigit() == digitB)
            ++endB;
        const QStringView runA = a.sliced(i, endA - i);
        const QStringView runB = b.sliced(j, endB - j);
        std::strong_ordering order = std::strong_ordering::equal;
        if (digitA && digitB) {
            // Compare by length of the significant digits, then digit by digit.
            auto significant = [](QStringView run) {
                qsizetype k = 0;
                while (k + 1 < run.size() && run[k] == QLatin1Char('0'))
                    ++k;
                return run.sliced(k);
            };
            const QStringView sa = significant(runA);
            const QStringView sb = significant(runB);
            order = sa.size() <=> sb.size();
            if (order == 0)
                order = sa.compare(sb) <=> 0;
        } else {
            order = runA.compare(runB, Qt::CaseInsensitive) <=> 0;
            if (order == 0)
                order = runA.size() <=> runB.size();
        }
        if (order != 0)
            return order;
        i = endA;
        j = endB;
    }
    return (a.size() - i) <=> (b.size() - j);
}

} // namespace

std::optional<UpdateVersion> UpdateVersion::parse(QStringView text)
{
    const qsizetype plus = text.indexOf(QLatin1Char('+'));
    if (plus >= 0)
        text = text.first(plus);
    qsizetype i = 0;
    while (i < text.size() && !text[i].isDigit())
        ++i;
    if (i == text.size())
        return std::nullopt;
    UpdateVersion version;
    while (i < text.size() && text[i].isDigit()) {
        qsizetype end = i;
        while (end < text.size() && text[end].isDigit())
            ++end;
        bool ok = false;
        const qint64 number = text.sliced(i, end - i).toLongLong(&ok);
        version.m_numbers.append(ok ? number : std::numeric_limits<qint64>::max());
        i = end;
        if (i + 1 < text.size() && text[i] == QLatin1Char('.') && text[i + 1].isDigit())
            ++i;
        else
            break;
    }
    QStringView rest = text.sliced(i).trimmed();
    while (!rest.isEmpty() && (rest.front() == QLatin1Char('-') || rest.front() == QLatin1Char('.') ||
                               rest.front() == QLatin1Char('_')))
        rest = rest.sliced(1);
    version.m_preRelease = rest.toString();
    return version;
}

std::strong_ordering operator<=>(const UpdateVersion& a, const UpdateVersion& b)
{
    const qsizetype count = std::max(a.m_numbers.size(), b.m_numbers.size());
    for (qsizetype k = 0; k < count; ++k) {
        const qint64 x = k < a.m_numbers.size() ? a.m_numbers[k] : 0;
        const qint64 y = k < b.m_numbers.size() ? b.m_numbers[k] : 0;
        if (x != y)
            return x <=> y;
    }
    if (a.m_preRelease.isEmpty() || b.m_preRelease.isEmpty())
        return a.m_preRelease.isEmpty() <=> b.m_preRelease.isEmpty();
    return comparePreRelease(a.m_preRelease, b.m_preRelease);
}

} // namespace quenza
