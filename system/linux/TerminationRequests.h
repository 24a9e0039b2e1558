#pragma once

#include <functional>

class QObject;

namespace quenza {

// SIGTERM, SIGINT and SIGHUP as a call on the GUI thread, so that the program ends the way its
// quit item ends it.
namespace TerminationRequests {

// Once per process; `handler` runs on `context`'s thread for each signal while context lives.
void install(QObject* context, std::function<void()> handler);

} // namespace TerminationRequests

} // namespace quenza
