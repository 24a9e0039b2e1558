#include "system/Log.h"

namespace quenza::Log {

// Placeholder categories until the journal output lands.
const QLoggingCategory& app()
{
    static const QLoggingCategory category(QUENZA_APP_ID ".app", QtInfoMsg);
    return category;
}

const QLoggingCategory& hotkey()
{
    static const QLoggingCategory category(QUENZA_APP_ID ".hotkey", QtInfoMsg);
    return category;
}

const QLoggingCategory& selection()
{
    static const QLoggingCategory category(QUENZA_APP_ID ".selection", QtInfoMsg);
    return category;
}

const QLoggingCategory& translate()
{
    static const QLoggingCategory category(QUENZA_APP_ID ".translate", QtInfoMsg);
    return category;
}

} // namespace quenza::Log
