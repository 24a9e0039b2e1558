#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

namespace quenza::JsonValues {

// A text read leniently: a string as it is, an integer in decimal, another number in its
// shortest decimal form; anything else is no text.
std::optional<QString> flexString(const QJsonValue& value);

// An integral JSON number; anything else (a fraction, text, null) is none.
std::optional<qint64> integer(const QJsonValue& value);

} // namespace quenza::JsonValues
