#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace quenza::LogText {

// How values appear in log lines.
const char* flag(bool value);
const char* editability(std::optional<bool> editable, const char* missing = "nil");
// User-perceived characters.
std::int64_t characterCount(const QString& text);
// Cut toward zero; values that are not finite or do not fit give 0 and never trap.
long long whole(double value);

} // namespace quenza::LogText
