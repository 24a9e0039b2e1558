#pragma once

#include "system/LogWriter.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

// Lines are fixed format strings: debug lines through qCDebug for progress and decisions, error
// lines through qCCritical for failures; arguments are formatted with the helpers below so that the
// text is built only when the level is on.
namespace quenza::Log {

// The subsystem every category lives under; category names are "<subsystem>.<category>".
inline constexpr char subsystem[] = QUENZA_APP_ID;

// Debug is off by default; QT_LOGGING_RULES (for example "com.quenza.app.*.debug=true") turns it on.
const QLoggingCategory& app();
const QLoggingCategory& hotkey();
const QLoggingCategory& selection();
const QLoggingCategory& translate();

// Sends every line of the categories above to `writer`; lines of other categories keep going to
// the handler that was in place before. Installing again replaces the writer.
void installMessageHandler(std::unique_ptr<LogWriter> writer);

// A whole number, cut toward zero; a value that is not finite or does not fit 64 bits is shown
// as it is ("nan", "inf", "1e+300") instead.
QString wholeNumber(double value);
// A duration or other fractional number, six decimals ("300.000000").
QString fractional(double value);
QString flag(bool value);
// "true", "false", or `missing` for no value.
QString optionalFlag(std::optional<bool> value, QStringView missing = u"nil");
// Counts of text are user-perceived characters.
qsizetype characterCount(QStringView text);

} // namespace quenza::Log
