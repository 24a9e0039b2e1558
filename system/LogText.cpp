#include "system/LogText.h"

#include <QTextBoundaryFinder>

#include <cmath>

namespace quenza::LogText {

const char* flag(bool value)
{
    return value ? "true" : "false";
}

const char* editability(std::optional<bool> editable, const char* missing)
{
    if (!editable)
        return missing;
    return *editable ? "true" : "false";
}

std::int64_t characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    std::int64_t count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

long long whole(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        return 0;
    return static_cast<long long>(value);
}

} // namespace quenza::LogText
