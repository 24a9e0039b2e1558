#pragma once

#include <QLoggingCategory>

namespace quenza::Log {

// The four log categories, named "<application identifier>.<category>"; debug is off by default.
const QLoggingCategory& app();
const QLoggingCategory& hotkey();
const QLoggingCategory& selection();
const QLoggingCategory& translate();

} // namespace quenza::Log
