#pragma once

#include "system/TextRange.h"
#include "system/linux/HungApplications.h"

#include <QElapsedTimer>
#include <QRect>
#include <QString>

#include <optional>

#include <atspi/atspi.h>

namespace quenza {

namespace AtspiCalls {
// Every AT-SPI call of a capture gives up after this long.
constexpr int timeoutMs = 250;
// A failed call that took most of the time-out hit it: the application is not answering.
constexpr int hungCallMs = timeoutMs * 4 / 5;
} // namespace AtspiCalls

// Whether one application still answers.
struct Responsiveness {
    HungApplications* hungApplications = nullptr;
    guint pid = 0;
    bool hung = false;

    bool isHung() const { return hung || (hungApplications && hungApplications->contains(pid)); }
    void markHung()
    {
        hung = true;
        if (hungApplications)
            hungApplications->add(pid);
    }

    // The process id comes from the bus, so a hung application cannot hold this up.
    static Responsiveness of(AtspiAccessible* accessible, HungApplications& hungApplications);
};

// Runs one AT-SPI call that reports failures through a GError; fallback stands for a failure.
template <class Result, class Call>
Result guardedOr(Responsiveness& responsiveness, Result fallback, Call call)
{
    if (responsiveness.isHung())
        return fallback;
    GError* error = nullptr;
    QElapsedTimer clock;
    clock.start();
    Result result = call(&error);
    if (error) {
        if (clock.elapsed() >= AtspiCalls::hungCallMs)
            responsiveness.markHung();
        g_error_free(error);
        return fallback;
    }
    return result;
}

template <class Call> auto guarded(Responsiveness& responsiveness, Call call)
{
    return guardedOr(responsiveness, decltype(call(static_cast<GError**>(nullptr))){}, call);
}

// A rectangle call that fails still hands out a rectangle of zeros, which is freed here.
template <class Call> AtspiRect* guardedRect(Responsiveness& responsiveness, Call call)
{
    return guarded(responsiveness, [&](GError** e) {
        AtspiRect* rect = call(e);
        if (*e) {
            g_free(rect);
            return static_cast<AtspiRect*>(nullptr);
        }
        return rect;
    });
}

bool hasState(AtspiAccessible* accessible, AtspiStateType state, Responsiveness& responsiveness);
// Asks anew: the cached states may predate the last focus change.
bool isFocusedNow(AtspiAccessible* accessible, Responsiveness& responsiveness);
// The element's frame on the screen, in device pixels; none without a component or an answer.
std::optional<QRect> screenExtents(AtspiAccessible* accessible, Responsiveness& responsiveness);
// The text's first selection, start before end; none without one.
std::optional<TextRange> firstSelection(AtspiText* text, Responsiveness& responsiveness);

// The text of a string AT-SPI handed out, which is freed here.
QString takeString(gchar* text);

} // namespace quenza
