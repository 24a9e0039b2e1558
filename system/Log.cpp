#include "system/Log.h"

#include <QTextBoundaryFinder>

#include <cmath>
#include <cstdio>
#include <mutex>

namespace quenza::Log {

namespace {

struct Handler {
    std::mutex mutex;
    std::unique_ptr<LogWriter> writer;
    QtMessageHandler previous = nullptr;
    bool installed = false;
};

Handler& handler()
{
    static Handler instance;
    return instance;
}

// The category name below the subsystem, or empty for a category that is not ours.
QByteArrayView ownCategory(const char* name)
{
    if (!name)
        return {};
    const QByteArrayView full(name);
    const QByteArrayView prefix(subsystem);
    if (full.size() <= prefix.size() + 1 || !full.startsWith(prefix) || full.at(prefix.size()) != '.')
        return {};
    return full.sliced(prefix.size() + 1);
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    Handler& state = handler();
    const QByteArrayView category = ownCategory(context.category);
    QtMessageHandler previous = nullptr;
    {
        std::lock_guard lock(state.mutex);
        if (!category.isEmpty() && state.writer) {
            state.writer->write(category, type, text);
            return;
        }
        previous = state.previous;
    }
    if (previous)
        previous(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, text)));
}

} // namespace

// Function-local statics make each category once, also when two threads meet on first use.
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

void installMessageHandler(std::unique_ptr<LogWriter> writer)
{
    Handler& state = handler();
    std::lock_guard lock(state.mutex);
    state.writer = std::move(writer);
    if (!state.installed) {
        state.previous = qInstallMessageHandler(handleMessage);
        state.installed = true;
    }
}

QString wholeNumber(double value)
{
    // 2^63 is exact in a double; anything at or beyond it would overflow the conversion.
    constexpr double limit = 9223372036854775808.0;
    if (std::isfinite(value)) {
        const double whole = std::trunc(value);
        if (whole >= -limit && whole < limit)
            return QString::number(static_cast<qint64>(whole));
    }
    return QString::number(value);
}

QString fractional(double value)
{
    return QString::number(value, 'f', 6);
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString optionalFlag(std::optional<bool> value, QStringView missing)
{
    return value ? flag(*value) : missing.toString();
}

qsizetype characterCount(QStringView text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace quenza::Log
